/*
 * Chooses the language once from the device's tag, so that the document's language code and the
 * note's words agree.
 */
#include "page_texts.h"

#include <emscripten.h>

#include "screens/teksten.h"

namespace {

// UTF8ToString copies the text during the call, so the pointers need not last beyond it. A page
// without the note still gets its language.
EM_JS(void, js_write_page_texts, (const char* language, const char* not_kept), {
  document.documentElement.lang = UTF8ToString(language);
  const note = document.getElementById("not-kept");
  if (note) note.textContent = UTF8ToString(not_kept);
});

// The BCP 47 primary subtag of a column; the fallback column is English in its words.
const char* LanguageOf(Taal taal) {
  switch (taal) {
    case Taal::Nederlands: return "nl";
    case Taal::Frans: return "fr";
    case Taal::Spaans: return "es";
    case Taal::Portugees: return "pt";
    case Taal::Duits: return "de";
    case Taal::Italiaans: return "it";
    case Taal::Engels:
    case Taal::Overig: break;
  }
  return "en";
}

}  // namespace

void WritePageTexts(const scene::Device& device) {
  const Taal taal = TaalVanCode(device.LanguageTag());
  js_write_page_texts(LanguageOf(taal), Tekst(TekstSleutel::NietBewaard, taal));
}
