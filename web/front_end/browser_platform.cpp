/*
 * Platform services for the browser build, each a call into a function that the page's JavaScript
 * glue puts on the module object. Sounds are synthesized in C++ and handed to the glue once per
 * kind, which sent_ records, then played by kind number alone. Settings, address opening, ending
 * the program and ticking pass a key, string or flag across and read back the glue's answer where
 * there is one.
 */
#include "web/front_end/browser_platform.h"

#include <emscripten/val.h>
#include <vector>

#include "core/synthesized_sounds.h"

namespace gas::web {

namespace {

using emscripten::val;

// The glue's Web Audio buffers take samples from -1 to 1.
constexpr float kFullScale = 32768.0f;

}  // namespace

void WebAudioSounds::play(Sound sound) {
  const int kind = static_cast<int>(sound);
  // The first play of a kind defines it in the glue; every later play of that kind sends only its
  // number.
  if (!sent_[std::size_t(kind)]) {
    const SoundClip clip = synthesizedSound(sound);
    std::vector<float> samples(clip.samples.begin(), clip.samples.end());
    // Dividing by the full scale brings the clip's samples into the range the glue's buffers take.
    for (float& s : samples) s /= kFullScale;
    // typed_memory_view lends the vector's memory without copying, so the view holds only while
    // `samples` lives, which is until the end of this block.
    val::module_property("gasDefineSound")(kind, val(emscripten::typed_memory_view(samples.size(), samples.data())),
                                           clip.sampleRate);
    sent_[std::size_t(kind)] = true;
  }
  val::module_property("gasPlaySound")(kind);
}

void WebAudioSounds::stopAll() { val::module_property("gasStopSounds")(); }

std::optional<std::string> LocalStorageSettings::load() const {
  const val text = val::module_property("gasLoadSetting")(key_);
  // Anything but a string, as when nothing is stored under the key, counts as no setting.
  if (!text.isString()) return std::nullopt;
  return text.as<std::string>();
}

bool LocalStorageSettings::save(std::string_view text) {
  return val::module_property("gasSaveSetting")(key_, std::string(text)).as<bool>();
}

void NewTabOpener::open(std::string_view address, std::function<void()> failed) {
  const bool opened = val::module_property("gasOpenAddress")(std::string(address)).as<bool>();
  // `failed` runs only when the glue reports the address as not opened, and only when a callback
  // was given.
  if (!opened && failed) failed();
}

void IndexPageHost::endProgram() { val::module_property("gasEndProgram")(); }

void AnimationFrameTicker::startTicking() { val::module_property("gasTicking")(true); }

void AnimationFrameTicker::stopTicking() { val::module_property("gasTicking")(false); }

}  // namespace gas::web
