#pragma once

namespace zv {

class AudioClip;
class AudioListener;
class AudioSource;

}  // namespace zv
