#pragma once

#include "ui/binding.h"
#include "ui/clone_map.h"
#include "ui/element.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// The rate of change of an animated value over a clip's duration.
enum class Easing { Linear, EaseIn, EaseOut, EaseInOut };

// `t` in [0, 1] eased by `easing`.
float ease(Easing easing, float t);

// A value animated from `from` to `to`.
struct Track {
    float from = 0;
    float to = 0;
};

// A flag reaching a value.
struct FlagTrigger {
    std::string flag;
    bool value = true;
};

// What a playing clip does when the flag that started it changes back.
enum class Interruption {
    Reverse, // plays back to its start, without end calls
    Finish   // jumps to its end, as a transition that must not leave its object half drawn, and
             // makes its end calls
};

// A clip of an animator: what starts it, what it animates, and what happens at its end.
struct AnimationClip {
    std::string name;
    // Started when the flag takes this value (as seen at a frame).
    std::optional<FlagTrigger> whenFlag;
    // Started when the object becomes shown.
    bool whenShown = false;
    // Seconds; 0 ends at the frame it starts.
    float duration = 0;
    Easing easing = Easing::Linear;
    std::optional<Track> opacity;
    std::optional<Track> offsetX;
    std::optional<Track> offsetY;
    std::optional<Track> scale;
    // Called in order when the clip ends (not when it was interrupted).
    std::vector<Binding> onEnd;
    // Hides the object when the clip ends.
    bool hideAtEnd = false;
    // What an interruption does; neither way runs the end calls.
    Interruption whenInterrupted = Interruption::Reverse;
};

// Named boolean flags and the clips they start. It compares every flag with the value it noticed
// last, at the end of each event that set one of its flags and at each frame: a change starts
// the clips waiting for the new value and sends back to their start, without end calls (or
// finishes), the clips started by the old one. A flag set and set back within one event starts
// nothing; one set back in the next event, even before the next frame, starts its clips again.
class Animator : public Element {
public:
    // Declares `flag` with its resting value (also the value seen before the first frame).
    void declareFlag(const std::string& flag, bool initial);
    // The flag's value; false for a flag never declared or set.
    bool getBool(const std::string& flag) const;
    // Writes the flag; the change is noticed when the event ends, or at the next frame.
    void setBool(const std::string& flag, bool value);
    // The flags and their values.
    const std::map<std::string, bool>& flags() const { return m_flags; }

    // Adds a clip.
    void addClip(AnimationClip clip);
    // The clips, in the order added.
    const std::vector<AnimationClip>& clips() const { return m_clips; }
    // True while clip `name` plays forwards or back.
    bool isPlaying(const std::string& name) const;
    // True while the next frame has something to do when the object is `shown`: a clip plays,
    // a clip cut short waits for its end calls, a flag's change or the object's showing is still
    // to be taken up. A frame that moves nothing on screen (a clip's first, from its resting
    // values) is then still not the last.
    bool busy(bool shown) const;

    // One frame of `dt` seconds, called by the scene with whether the object is shown (a hidden
    // animator stands still). Writes the object's animation overlay; returns the indices of the
    // clips that ended, whose end calls the scene then makes.
    std::vector<std::size_t> step(float dt, bool shown);
    // Notices the flags' changes now, if the object is shown and has had its first frame (until
    // then its next frame does); the clips this finishes end at that frame.
    void noticeFlags();

    // Retargets the end calls into a clone and forgets what was playing.
    void remap(const CloneMap& map);

private:
    struct Playback {
        std::size_t clip;
        float elapsed;
        bool backwards;
    };
    void play(std::size_t clip);
    void sendBack(std::size_t clip);
    // Jumps a playing clip to its end; false when it was not playing.
    bool finish(std::size_t clip);
    void apply(const Playback& playback);
    void noticeChanges();

    std::map<std::string, bool> m_flags;
    std::map<std::string, bool> m_seen;
    std::vector<AnimationClip> m_clips;
    std::vector<Playback> m_playing;
    std::vector<std::size_t> m_finished; // cut short since the last frame, ended at the next
    bool m_wasShown = false;
};

} // namespace ui
