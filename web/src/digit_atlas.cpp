/*
 * Lets the browser paint the ten digits on a canvas and uploads that as a texture. The upload goes
 * to whichever texture is bound, so MakeDigitAtlas binds its new one first and leaves it bound.
 */
#include "digit_atlas.h"

#include <emscripten.h>

// Fills the texture bound to TEXTURE_2D of the current context.
EM_JS(void, js_fill_digit_atlas, (int cell_width, int cell_height), {
  const canvas = document.createElement("canvas");
  canvas.width = cell_width * 10;
  canvas.height = cell_height;
  const g = canvas.getContext("2d");
  g.fillStyle = "#fff";
  g.textAlign = "center";
  g.textBaseline = "middle";
  g.font = "bold " + Math.round(cell_height * 0.8) + "px system-ui, sans-serif";
  for (let d = 0; d < 10; d++) g.fillText(String(d), (d + 0.5) * cell_width, cell_height * 0.54);
  GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, canvas);
});

GLuint MakeDigitAtlas() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Ten cells of 64 by 96 make a texture of 640 by 96, with digit 7 centred at x = 480.
  js_fill_digit_atlas(64, 96);
  // The smaller levels are made from the uploaded image, so this must follow the upload; the
  // minifying filter below reads them.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}
