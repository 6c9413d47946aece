#include "presentation/sound_output.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace gas {

namespace {

using Clock = std::chrono::steady_clock;

// A sound that had to wait longer than this for the server to accept the connection would come too late
// for its moment, so it is dropped.
constexpr auto kLatestStart = std::chrono::milliseconds(500);
// How far ahead of the loudspeaker the server mixes a sound: short, so that it follows its moment closely.
constexpr pa_usec_t kTargetLatency = 50 * PA_USEC_PER_MSEC;
// What the desktop's volume controls call notices like these.
constexpr char kMediaRole[] = "event";

}  // namespace

// Everything here runs with the main loop locked: the calls from SoundOutput take the lock, and the server's
// callbacks come on the main loop's own thread, which holds it.
struct SoundOutput::Connection {
  struct Playback {
    Connection* owner;
    SoundClip clip;
    pa_stream* stream = nullptr;
    std::size_t bytesWritten = 0;
    pa_operation* drain = nullptr;
  };

  struct Waiting {
    SoundClip clip;
    Clock::time_point since;
  };

  pa_threaded_mainloop* loop = nullptr;
  pa_context* context = nullptr;
  QByteArray clientName;
  std::vector<std::unique_ptr<Playback>> playbacks;
  std::vector<Waiting> waiting;  // for the connection to be ready

  void play(SoundClip clip) {
    if (!connect()) return;
    if (pa_context_get_state(context) == PA_CONTEXT_READY) {
      start(std::move(clip));
      return;
    }
    const Clock::time_point now = Clock::now();
    std::erase_if(waiting, [now](const Waiting& w) { return now - w.since > kLatestStart; });
    waiting.push_back({std::move(clip), now});
  }

  // A connection that stands or is on its way; a lost one is replaced. False when none can be made.
  bool connect() {
    if (context && PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) return true;
    closeContext();
    context = pa_context_new(pa_threaded_mainloop_get_api(loop), clientName.constData());
    if (!context) return false;
    pa_context_set_state_callback(context, onContextState, this);
    // The program plays through the server that the desktop runs and never starts one of its own.
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
      closeContext();
      return false;
    }
    return true;
  }

  // The server drops what it holds of a stream as the stream goes.
  void stopAll() {
    for (const auto& playback : playbacks) release(*playback);
    playbacks.clear();
    waiting.clear();
  }

  void closeContext() {
    stopAll();
    if (!context) return;
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
    context = nullptr;
  }

  void startWaiting() {
    const Clock::time_point now = Clock::now();
    std::vector<Waiting> ready = std::move(waiting);
    waiting.clear();
    for (Waiting& w : ready) {
      if (now - w.since <= kLatestStart) start(std::move(w.clip));
    }
  }

  void start(SoundClip clip) {
    const pa_sample_spec sampleFormat{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(clip.sampleRate),
                              static_cast<std::uint8_t>(clip.channels)};
    if (!pa_sample_spec_valid(&sampleFormat) || clip.samples.empty()) return;
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, kMediaRole);
    pa_stream* stream = pa_stream_new_with_proplist(context, clientName.constData(), &sampleFormat, nullptr, properties);
    pa_proplist_free(properties);
    if (!stream) return;
    auto playback = std::make_unique<Playback>(Playback{this, std::move(clip), stream});
    constexpr std::uint32_t kServerDefault = static_cast<std::uint32_t>(-1);
    const pa_buffer_attr buffer{kServerDefault, static_cast<std::uint32_t>(pa_usec_to_bytes(kTargetLatency, &sampleFormat)),
                                kServerDefault, kServerDefault, kServerDefault};
    if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
      release(*playback);
      return;
    }
    // The server's answers wait for the lock that this thread holds, so none is missed.
    pa_stream_set_state_callback(stream, onStreamState, playback.get());
    pa_stream_set_write_callback(stream, onWritable, playback.get());
    playbacks.push_back(std::move(playback));
  }

  // Lets go of the stream; its own callbacks never come again.
  static void release(Playback& playback) {
    pa_stream_set_state_callback(playback.stream, nullptr, nullptr);
    pa_stream_set_write_callback(playback.stream, nullptr, nullptr);
    if (playback.drain) {
      pa_operation_cancel(playback.drain);
      pa_operation_unref(playback.drain);
      playback.drain = nullptr;
    }
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(playback.stream))) pa_stream_disconnect(playback.stream);
    pa_stream_unref(playback.stream);
  }

  void finish(Playback* playback) {
    release(*playback);
    std::erase_if(playbacks, [playback](const auto& p) { return p.get() == playback; });
  }

  static void onContextState(pa_context* context, void* data) {
    auto* self = static_cast<Connection*>(data);
    switch (pa_context_get_state(context)) {
      case PA_CONTEXT_READY:
        self->startWaiting();
        break;
      case PA_CONTEXT_FAILED:
      case PA_CONTEXT_TERMINATED:
        // The streams fail with the connection and finish on their own; the next sound connects anew.
        self->waiting.clear();
        break;
      default:
        break;
    }
  }

  static void onStreamState(pa_stream* stream, void* data) {
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) {
      auto* playback = static_cast<Playback*>(data);
      playback->owner->finish(playback);
    }
  }

  // The whole clip goes at once where the server's buffer takes it, so that a busy machine cannot starve the
  // stream part way; then the stream drains, which ends when the server has played the last sample.
  static void onWritable(pa_stream* stream, std::size_t requested, void* data) {
    auto* playback = static_cast<Playback*>(data);
    const auto* bytes = reinterpret_cast<const char*>(playback->clip.samples.data());
    const std::size_t total = playback->clip.samples.size() * sizeof(std::int16_t);
    const std::size_t room = playback->bytesWritten == 0 ? pa_stream_get_buffer_attr(stream)->maxlength : requested;
    const std::size_t chunk = std::min(total - playback->bytesWritten, std::max(requested, room));
    if (pa_stream_write(stream, bytes + playback->bytesWritten, chunk, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
      playback->owner->finish(playback);
      return;
    }
    playback->bytesWritten += chunk;
    if (playback->bytesWritten < total) return;
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    playback->drain = pa_stream_drain(stream, onDrained, playback);
    if (!playback->drain) playback->owner->finish(playback);
  }

  static void onDrained(pa_stream*, int, void* data) {
    auto* playback = static_cast<Playback*>(data);
    pa_operation_unref(playback->drain);
    playback->drain = nullptr;
    playback->owner->finish(playback);
  }
};

SoundOutput::SoundOutput(const QString& clientName) : connection_(std::make_unique<Connection>()) {
  connection_->clientName = clientName.toUtf8();
  connection_->loop = pa_threaded_mainloop_new();
  if (connection_->loop && pa_threaded_mainloop_start(connection_->loop) < 0) {
    pa_threaded_mainloop_free(connection_->loop);
    connection_->loop = nullptr;
  }
}

SoundOutput::~SoundOutput() {
  if (!connection_->loop) return;
  pa_threaded_mainloop_lock(connection_->loop);
  connection_->closeContext();
  pa_threaded_mainloop_unlock(connection_->loop);
  pa_threaded_mainloop_stop(connection_->loop);
  pa_threaded_mainloop_free(connection_->loop);
}

void SoundOutput::play(SoundClip clip) {
  if (!connection_->loop) return;
  pa_threaded_mainloop_lock(connection_->loop);
  connection_->play(std::move(clip));
  pa_threaded_mainloop_unlock(connection_->loop);
}

void SoundOutput::stopAll() {
  if (!connection_->loop) return;
  pa_threaded_mainloop_lock(connection_->loop);
  connection_->stopAll();
  pa_threaded_mainloop_unlock(connection_->loop);
}

}  // namespace gas
