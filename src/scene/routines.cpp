#include "scene/routines.h"

#include <algorithm>
#include <limits>

namespace scene {

namespace {
// Waits are sums of frame times, and a browser gives those rounded to a tenth of a
// millisecond: a frame this close to a wait's end has reached it, so that a wait of 0.3 s
// does not slip a frame on rounding.
constexpr double kRounding = 5e-4;
}  // namespace

bool Routines::Schedule(Running_& r, Resume resume) const {
  switch (resume.kind) {
    case Resume::Kind::NextFrame:
      r.due = clock_.Now();
      r.next_frame = true;
      return true;
    case Resume::Kind::AfterSeconds:
      r.due = clock_.Now() + resume.seconds;
      r.next_frame = false;
      return true;
    case Resume::Kind::End:
      return false;
  }
  return false;
}

void Routines::Start(Step step) {
  Running_ r{std::move(step), 0, false};
  const Resume first = r.step();
  if (Schedule(r, first)) routines_.push_back(std::move(r));
}

bool Routines::Due(const Running_& r) const {
  return r.next_frame ? clock_.Now() > r.due : clock_.Now() >= r.due - kRounding;
}

double Routines::NextDueIn() const {
  double first = std::numeric_limits<double>::infinity();
  for (const Running_& r : routines_) first = std::min(first, r.next_frame ? 0 : r.due - clock_.Now());
  return first <= kRounding ? 0 : first;
}

void Routines::RunDue() {
  const std::size_t count = routines_.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    bool goes_on = true;
    if (i < count && Due(routines_[i])) {
      // Steps may start routines, which grows the list: run a moved-out copy.
      Step step = std::move(routines_[i].step);
      const Resume resume = step();
      routines_[i].step = std::move(step);
      goes_on = Schedule(routines_[i], resume);
    }
    if (goes_on) {
      if (kept != i) routines_[kept] = std::move(routines_[i]);
      ++kept;
    }
  }
  routines_.resize(kept);
}

}  // namespace scene
