/*
 * Plays clips through OpenAL on a fixed pool of voices. `Start` takes a voice, loads the clip and
 * sets it going; from then on `Update` copies the source's current fields to the voice, refills
 * its stream and frees it once the sound has ended. A voice that is not busy holds no source and
 * no stream: `Release` leaves it so, and `Start` relies on it. Short clips share one decoded
 * buffer each, while long ones run through the voice's own queue.
 */
#include "engine/audio/Mixer.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

#include <cstdlib>

#include <dlfcn.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace {

constexpr size_t longestWholeClip = 6;   ///< Seconds. Anything longer is streamed.
// Eight of these are 131,072 samples, or 65,536 stereo frames: about 1.5 seconds at 44,100 Hz.
constexpr size_t streamChunk = 16'384;   ///< Samples. A voice's queue of these outlasts a stall of over a second.
constexpr float filterReference = 5000;  ///< Hz. The filter is set by its gain at this frequency.

/// The library's space is right-handed.
Vector3 Mirrored(Vector3 v) {
    return {v.x, v.y, -v.z};
}

ALint SourceValue(ALuint id, ALenum name) {
    ALint value = 0;
    alGetSourcei(id, name, &value);
    return value;
}

void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without sound the audio library and ALSA below it print their failures to find a device themselves;
/// the game says it once, in its own words. ALSA is looked up rather than linked: the audio library may not use it.
void SilenceLibraries() {
    // The last argument keeps a level that is already set in the environment.
    setenv("ALSOFT_LOGLEVEL", "0", false);
    using AlsaHandler = decltype(&IgnoreAlsa);
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(AlsaHandler)>(setHandler)(IgnoreAlsa);
    }
}

void Upload(ALuint buffer, const VorbisDecoder& decoder, const int16_t* samples, size_t count) {
    alBufferData(buffer, decoder.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples,
                 ALsizei(count * sizeof(int16_t)), decoder.rate);
}

}  // namespace

// The device is declared before the context, so that the context is destroyed first. The
// destructor body runs before either, while the context is still current and the filter can be
// deleted.
struct Mixer::Output {
    explicit Output(bool loopback) : loopback(loopback) {
        if (!Engine::Instance->options().libraryMessages) SilenceLibraries();
        device.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
        if (!device) throw std::runtime_error("there is no audio device");
        // `Mixer::Render` hands over a vector of floats, two to a frame, so the loopback output
        // must be stereo float. A real device gets no such demand.
        const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 Audio::loopbackRate,
                                 0};
        context.reset(alcCreateContext(device.get(), loopback ? format : nullptr));
        if (!context || !alcMakeContextCurrent(context.get())) throw std::runtime_error("the audio device failed");
        alGenFilters(1, &lowPass);
        alFilteri(lowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }

    ~Output() {
        alDeleteFilters(1, &lowPass);
        alcMakeContextCurrent(nullptr);
    }

    bool loopback;
    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context{nullptr, alcDestroyContext};
    ALuint lowPass = 0;  ///< Shared: a voice copies its settings.
};

// The output has to exist before the body runs, because sources and buffers can only be made in a
// current context. If opening it throws, no voice has been touched.
Mixer::Mixer(const Audio& audio, bool loopback) : audio(audio), output(std::make_unique<Output>(loopback)) {
    for (Voice& voice : voices) {
        alGenSources(1, &voice.id);
        alGenBuffers(ALsizei(voice.streamBuffers.size()), voice.streamBuffers.data());
    }
}

Mixer::~Mixer() {
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    // The output is a member and closes after this body.
    for (Voice& voice : voices) {
        alDeleteSources(1, &voice.id);
        alDeleteBuffers(ALsizei(voice.streamBuffers.size()), voice.streamBuffers.data());
    }
    for (auto& [clip, buffer] : decoded) alDeleteBuffers(1, &buffer);
}

void Mixer::Start(AudioSource& source, const AudioClipPtr& clip, bool oneShot) {
    Voice* voice = TakeVoice();
    if (!voice) return;
    voice->oneShot = oneShot;
    voice->loop = source.loop && !oneShot;
    // The voice is marked busy only after loading succeeds, so a broken clip leaves it free for
    // the next start.
    try {
        Load(*voice, clip);
    } catch (const std::runtime_error& error) {
        Log::Warning("The sound {} is broken: {}", clip->name, error.what());
        return;
    }
    voice->source = source;
    voice->busy = true;
    voice->serial = ++starts;
    // Volume, pitch and position must be in place before the first sample is heard.
    Apply(*voice);
    alSourcePlay(voice->id);
}

Mixer::Voice* Mixer::TakeVoice() {
    Voice* oldest = nullptr;
    for (Voice& voice : voices) {
        if (!voice.busy) return &voice;
        // With one-shots of serials 7 and 12 among full voices, 7 gives way. Voices started by
        // `Play` are not taken.
        if (voice.oneShot && (!oldest || voice.serial < oldest->serial)) oldest = &voice;
    }
    if (oldest) Release(*oldest);
    return oldest;
}

void Mixer::Load(Voice& voice, const AudioClipPtr& clip) {
    if (!decoded.contains(clip)) {
        VorbisDecoder decoder(clip);
        // At 44,100 Hz the limit is 264,600 frames; a clip of exactly six seconds is still decoded
        // whole.
        if (decoder.frames > longestWholeClip * decoder.rate) {
            voice.stream = std::move(decoder);
            // OpenAL's own looping would repeat the queued buffers instead of the clip. A streamed
            // loop is made by the decoder, in `Feed`.
            alSourcei(voice.id, AL_LOOPING, AL_FALSE);
            for (ALuint buffer : voice.streamBuffers) Feed(voice, buffer);
            return;
        }
        std::vector<int16_t> samples(decoder.frames * decoder.channels);
        // The map's key shares ownership of the clip, so a decoded clip and its buffer stay until
        // the mixer is destroyed.
        alGenBuffers(1, &decoded[clip]);
        Upload(decoded[clip], decoder, samples.data(), decoder.Read(samples, false));
    }
    alSourcei(voice.id, AL_BUFFER, ALint(decoded[clip]));
    alSourcei(voice.id, AL_LOOPING, voice.loop);
}

void Mixer::Feed(Voice& voice, unsigned buffer) {
    std::array<int16_t, streamChunk> samples;
    const size_t count = voice.stream->Read(samples, voice.loop);
    // At the end of a clip the buffer stays out of the queue. The queue then drains, which is how
    // `Advance` learns that the stream is over.
    if (count == 0) return;
    Upload(buffer, *voice.stream, samples.data(), count);
    alSourceQueueBuffers(voice.id, 1, &buffer);
}

void Mixer::Stop(const AudioSource& source, bool oneShotsToo) {
    for (Voice& voice : voices) {
        if (voice.source == &source && (oneShotsToo || !voice.oneShot)) Release(voice);
    }
}

bool Mixer::IsSounding(const AudioSource& source) const {
    // `Release` clears the source, so a sound that has ended counts until the next `Update`
    // notices it.
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source == &source && !voice.oneShot; });
}

void Mixer::Release(Voice& voice) {
    alSourceStop(voice.id);
    // Detaching also empties the queue of a stopped source, which leaves the stream buffers free
    // to be filled for another clip.
    alSourcei(voice.id, AL_BUFFER, 0);
    voice.stream.reset();
    voice.source = nullptr;
    voice.busy = false;
}

void Mixer::Apply(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    // Muting comes first, so it wins over `ignoreListenerVolume`.
    const float master = audio.muted ? 0 : source.ignoreListenerVolume ? 1 : audio.listenerVolume;
    const Vector3 position = source.positional ? Mirrored(source.node().position()) : Vector3{};
    alSourcef(voice.id, AL_GAIN, Clamp01(source.volume) * Clamp01(master));
    // OpenAL accepts only a pitch above zero.
    alSourcef(voice.id, AL_PITCH, std::max(source.pitch, 0.01f));
    // A source that is not positional sits at the origin relative to the listener, so it stays
    // centred wherever the listener goes.
    alSourcei(voice.id, AL_SOURCE_RELATIVE, !source.positional);
    alSourcefv(voice.id, AL_POSITION, &position.x);
    alSourcef(voice.id, AL_REFERENCE_DISTANCE, source.minDistance);
    // A cutoff of 2500 Hz gives a share of 0.5 and a high-frequency gain of 0.25; from 5000 Hz up
    // the gain is 1 and nothing is filtered.
    const float share = Clamp01(source.lowPassCutoff / filterReference);
    alFilterf(output->lowPass, AL_LOWPASS_GAINHF, share * share);
    // The filter is attached anew each time because the voice takes its settings at this call. The
    // next voice overwrites the shared filter.
    alSourcei(voice.id, AL_DIRECT_FILTER, ALint(output->lowPass));
}

void Mixer::Advance(Voice& voice) {
    if (!voice.source) return Release(voice);
    // Read before the queue, or a stream that ran dry in between would start over with buffers it has played.
    const ALint state = SourceValue(voice.id, AL_SOURCE_STATE);
    if (voice.stream) {
        for (ALint played = SourceValue(voice.id, AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(voice.id, 1, &buffer);
            Feed(voice, buffer);
        }
    }
    // After a long stall the source has stopped, yet the loop above has queued fresh buffers. Such
    // a voice is started again below rather than released.
    const bool starved = voice.stream && SourceValue(voice.id, AL_BUFFERS_QUEUED) > 0;
    if (state == AL_STOPPED && !starved) return Release(voice);
    Apply(voice);
    // A paused voice keeps its place and stays busy; once `paused` is cleared, the other branch
    // plays it on.
    if (voice.source->paused) {
        if (state == AL_PLAYING) alSourcePause(voice.id);
    } else if (state != AL_PLAYING) {
        alSourcePlay(voice.id);
    }
}

void Mixer::Update() {
    const Node* listener = audio.listener;
    const Vector3 position = Mirrored(listener ? listener->position() : Vector3{});
    const Quaternion rotation = listener ? listener->rotation() : Quaternion{};
    // OpenAL reads six floats from here, forward and then up, so the two vectors must stay
    // adjacent and in this order.
    const Vector3 orientation[] = {Mirrored(rotation * Axis::forward), Mirrored(rotation * Axis::up)};
    alListenerfv(AL_POSITION, &position.x);
    alListenerfv(AL_ORIENTATION, &orientation[0].x);
    for (Voice& voice : voices) {
        if (voice.busy) Advance(voice);
    }
}

std::vector<float> Mixer::Render(int frames) {
    if (!output->loopback) return {};
    // A slice is shorter than one stereo stream buffer of 8192 frames, and streams are refilled
    // between slices. For 10,000 frames the slices are 4096, 4096 and 1808.
    constexpr int slice = 4096;
    std::vector<float> mix(size_t(frames) * 2);
    for (int done = 0; done < frames; done += slice) {
        Update();
        alcRenderSamplesSOFT(output->device.get(), &mix[size_t(done) * 2], std::min(slice, frames - done));
    }
    // Frees the voices that ended within the last slice, so `IsSounding` is right on return.
    Update();
    return mix;
}
