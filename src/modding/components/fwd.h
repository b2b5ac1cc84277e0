/*
 * Forward declarations that let headers name these components without including their definitions.
 */
#pragma once

namespace zv {

class qz_CustomEvent;
class qz_GuiImage;
class qz_ImageMonitor;
class qz_Key;
class qz_LoopAnimation;
class qz_SoundMonitor;
class qz_TextureModule;
class HappyScript;
class TextureManagerScript;

}  // namespace zv
