/*
 * Plays timelines by comparing the clock with the moment at which each one started, so a seek only
 * moves that moment. One runner serves all: the first Play creates it, and the step that leaves
 * its list empty lets it go.
 */
#include "platform/tween/tween_runner.h"

#include <algorithm>

#include "platform/async/frame_loop.h"

namespace zelmora::platform {
namespace {

std::weak_ptr<TweenRunner> currentRunner;

void PlayUpTo(Timeline& timeline, Duration time, Timeline::Callbacks callbacks) {
  timeline.GoTo(time, callbacks);
  if (!timeline.CanRun() || timeline.IsAtEnd()) timeline.Finish();
}

}  // namespace

Tween TweenRunner::Play(std::shared_ptr<Timeline> timeline) {
  auto runner = currentRunner.lock();
  if (!runner) {
    currentRunner = runner = std::make_shared<TweenRunner>();
    // The callback owns the runner and the runner owns the subscription, so both live until Step
    // resets it.
    runner->_frames = FrameLoop::Current().EachFrame([runner] { runner->Step(); });
  }
  runner->_entries.push_back({timeline, Clock::Current().Elapsed()});
  return Tween(timeline);
}

void TweenRunner::Release(const Timeline& timeline) {
  // The entry is emptied and not erased, since a callback may release a timeline while Step walks
  // the list by index. Step removes it afterwards.
  if (Entry* entry = Find(timeline)) entry->Play.reset();
}

void TweenRunner::Seek(const std::shared_ptr<Timeline>& timeline, Duration time, Timeline::Callbacks callbacks) {
  Entry* entry = Find(*timeline);
  if (!entry) return;
  // Written before playing, because a callback may add a tween and so move the entries. A seek to
  // 300 ms at clock time 5 s gives a start of 4.7 s.
  entry->StartedAt = Clock::Current().Elapsed() - time;
  PlayUpTo(*timeline, time, callbacks);
}

std::vector<Tween> TweenRunner::TweensOf(const QObject* target) {
  const auto runner = currentRunner.lock();
  if (!runner) return {};
  std::vector<Tween> tweens;
  for (const Entry& entry : runner->_entries) {
    if (entry.Play && entry.Play->Target() == target) tweens.emplace_back(entry.Play);
  }
  return tweens;
}

TweenRunner::Entry* TweenRunner::Find(const Timeline& timeline) {
  const auto runner = currentRunner.lock();
  if (!runner) return nullptr;
  auto& entries = runner->_entries;
  const auto found =
      std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& entry) { return entry.Play.get() == &timeline; });
  return found == entries.rend() ? nullptr : &*found;
}

void TweenRunner::Step() {
  const Duration now = Clock::Current().Elapsed();
  // Tweens that a callback or a resumed flow adds meanwhile wait for the next frame.
  for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
    // A copy, as callbacks may grow the list or release this very timeline while it plays.
    const Entry entry = _entries[i];
    if (entry.Play) PlayUpTo(*entry.Play, std::max(now - entry.StartedAt, {}), Timeline::Callbacks::Run);
  }
  // The ended are freed only once the list is whole again: what a callback captured may reach for it as it goes.
  const auto ended =
      std::ranges::stable_partition(_entries, [](const Entry& entry) { return entry.Play && !entry.Play->HasEnded(); });
  const std::vector<Entry> freedLast(ended.begin(), ended.end());
  _entries.erase(ended.begin(), ended.end());
  if (!_entries.empty()) return;
  // Forgotten first, so that a later Play makes a new runner and does not join one that is no
  // longer stepped.
  currentRunner.reset();
  _frames.Reset();
}

}  // namespace zelmora::platform
