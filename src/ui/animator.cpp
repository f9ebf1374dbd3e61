/*
 * Plays clips that animate a scene object's overlay, started by flag changes or by the object
 * coming into view. Setting a flag only stores it; noticeChanges later compares m_flags with
 * m_seen and starts, reverses or finishes clips. `step` then advances what is playing and returns
 * the indices of the clips that ended. Playbacks hold indices into m_clips, so the clips must keep
 * their order.
 */
#include "ui/animator.h"

#include "ui/scene.h"
#include "ui/scene_object.h"

#include <algorithm>

namespace ui {

float ease(Easing easing, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (easing) {
    case Easing::Linear:
        return t;
    case Easing::EaseIn:
        return t * t;
    case Easing::EaseOut:
        return 1 - (1 - t) * (1 - t);
    // The halves meet at t = 0.5, where both give 0.5; t = 0.25 gives 0.125 and t = 0.75 gives
    // 0.875.
    case Easing::EaseInOut:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

void Animator::declareFlag(const std::string& flag, bool initial) {
    m_flags[flag] = initial;
    // Marked as seen at once, so the initial value does not count as a change and starts no clip.
    m_seen[flag] = initial;
    changed();
}

bool Animator::getBool(const std::string& flag) const {
    const auto found = m_flags.find(flag);
    return found != m_flags.end() && found->second;
}

void Animator::setBool(const std::string& flag, bool value) {
    auto [entry, added] = m_flags.try_emplace(flag, value);
    if (added) {
        // An undeclared flag counts as having been false: setting it to true is a change that can
        // start clips, setting it to false is not.
        m_seen.try_emplace(flag, false);
    } else if (entry->second == value) {
        return;
    }
    entry->second = value;
    changed();
    scene().flagsChanged(object());
}

void Animator::addClip(AnimationClip clip) {
    m_clips.push_back(std::move(clip));
    changed();
}

bool Animator::isPlaying(const std::string& name) const {
    return std::any_of(m_playing.begin(), m_playing.end(),
                       [&](const Playback& p) { return m_clips[p.clip].name == name; });
}

bool Animator::busy(bool shown) const {
    // Before the first shown step there may be clips to start on showing, so that alone counts as
    // busy.
    return shown && (!m_wasShown || !m_playing.empty() || !m_finished.empty() || m_seen != m_flags);
}

std::vector<std::size_t> Animator::step(float dt, bool shown) {
    if (!shown) {
        // Playbacks stay where they are while hidden; forgetting that the object was shown lets
        // the whenShown clips be played again when it returns.
        m_wasShown = false;
        return {};
    }
    if (!m_wasShown) {
        m_wasShown = true;
        for (std::size_t i = 0; i < m_clips.size(); ++i) {
            if (m_clips[i].whenShown) {
                play(i);
            }
        }
    }
    noticeChanges();
    // A clip cut short by `finish` has ended as surely as one that played to its end: whatever
    // waits for its end must not wait for ever.
    std::vector<std::size_t> ended = std::move(m_finished);
    m_finished.clear();
    std::erase_if(m_playing, [&](Playback& p) {
        const float duration = m_clips[p.clip].duration;
        // Clamped before it is applied, so the last frame lands exactly on an end: with a duration
        // of 1, 0.9 plus a dt of 0.2 gives 1.
        p.elapsed = std::clamp(p.elapsed + (p.backwards ? -dt : dt), 0.0f, duration);
        apply(p);
        if (p.backwards) {
            // A clip that has run back to its start is dropped without being reported as ended.
            return p.elapsed <= 0;
        }
        if (p.elapsed >= duration) {
            ended.push_back(p.clip);
            return true;
        }
        return false;
    });
    return ended;
}

void Animator::noticeFlags() {
    // Otherwise the change stays pending in the difference between the two maps, for the next
    // shown step to find.
    if (m_wasShown && object().activeInHierarchy()) {
        noticeChanges();
    }
}

// Only the values at the time of the call count: a flag set and set back in between shows no
// difference, and no clip reacts.
void Animator::noticeChanges() {
    for (const auto& [flag, value] : m_flags) {
        bool& seen = m_seen[flag];
        if (seen == value) {
            continue;
        }
        seen = value;
        for (std::size_t i = 0; i < m_clips.size(); ++i) {
            const auto& trigger = m_clips[i].whenFlag;
            if (!trigger || trigger->flag != flag) {
                continue;
            }
            if (trigger->value == value) {
                play(i);
            } else if (m_clips[i].whenInterrupted == Interruption::Finish) {
                // Only a clip that was playing is queued as ended; the next shown step reports it.
                if (finish(i)) {
                    m_finished.push_back(i);
                }
            } else {
                sendBack(i);
            }
        }
    }
}

void Animator::remap(const CloneMap& map) {
    for (auto& clip : m_clips) {
        for (auto& binding : clip.onEnd) {
            binding.remap(map);
        }
    }
    m_playing.clear();
    m_finished.clear();
    // The flags keep their values but are taken as seen, so no clip starts because of them;
    // whenShown clips start afresh.
    m_seen = m_flags;
    m_wasShown = false;
}

void Animator::play(std::size_t clip) {
    const auto found = std::find_if(m_playing.begin(), m_playing.end(),
                                    [&](const Playback& p) { return p.clip == clip; });
    // A clip has at most one playback. One on its way back turns round from where it is, so the
    // values do not jump.
    if (found != m_playing.end()) {
        found->backwards = false;
        return;
    }
    m_playing.push_back(Playback{clip, 0, false});
}

void Animator::sendBack(std::size_t clip) {
    for (auto& p : m_playing) {
        if (p.clip == clip) {
            p.backwards = true;
        }
    }
}

bool Animator::finish(std::size_t clip) {
    // Applies the end values before dropping the playback, even if it was running backwards.
    return std::erase_if(m_playing, [&](Playback& p) {
               if (p.clip != clip) {
                   return false;
               }
               p.elapsed = m_clips[clip].duration;
               apply(p);
               return true;
           }) > 0;
}

void Animator::apply(const Playback& playback) {
    const AnimationClip& clip = m_clips[playback.clip];
    const float t = clip.duration > 0 ? playback.elapsed / clip.duration : 1.0f;
    const float e = ease(clip.easing, t);
    const auto at = [e](const Track& track) { return track.from + (track.to - track.from) * e; };
    // Starts from the current overlay and replaces only what this clip has tracks for, so clips on
    // different properties combine; on the same property the later one in m_playing wins.
    AnimationOverlay overlay = object().overlay();
    if (clip.opacity) {
        overlay.opacity = at(*clip.opacity);
    }
    if (clip.offsetX) {
        overlay.offset.x = at(*clip.offsetX);
    }
    if (clip.offsetY) {
        overlay.offset.y = at(*clip.offsetY);
    }
    if (clip.scale) {
        overlay.scale = at(*clip.scale);
    }
    object().setOverlay(overlay);
}

} // namespace ui
