#include "scene/routines.h"

#include <algorithm>
#include <limits>

namespace scene {

namespace {
// Waits are sums of frame times; a wait of 0.3 s must not slip a frame on rounding.
constexpr double kTimeSlack = 1e-6;
}  // namespace

bool Routines::Schedule(Running_& r, Resume resume) const {
  switch (resume.kind) {
    case Resume::Kind::NextFrame:
      r.due = clock_.Now() + kTimeSlack;  // any later frame
      return true;
    case Resume::Kind::AfterSeconds:
      r.due = clock_.Now() + resume.seconds - kTimeSlack;
      return true;
    case Resume::Kind::End:
      return false;
  }
  return false;
}

void Routines::Start(Step step) {
  Running_ r{std::move(step), 0};
  const Resume first = r.step();
  if (Schedule(r, first)) routines_.push_back(std::move(r));
}

double Routines::NextDueIn() const {
  double first = std::numeric_limits<double>::infinity();
  for (const Running_& r : routines_) first = std::min(first, r.due);
  // A step due within the slack runs at the next frame.
  return first - clock_.Now() <= kTimeSlack ? 0 : first - clock_.Now();
}

void Routines::RunDue() {
  const std::size_t count = routines_.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    bool goes_on = true;
    if (i < count && clock_.Now() >= routines_[i].due) {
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
