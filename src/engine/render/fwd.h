/*
 * Declares rendering classes by name alone, for headers that only point or refer to them and so
 * needn't include their definitions.
 */
#pragma once

namespace zv {

class AmbientObscurance;
class Bloom;
class Camera;
class ColorCorrection;
class DepthOfField;
class HighlightEffect;
class Highlighter;
class Light;
class MeshRenderer;
class MotionBlur;
class NoiseAndGrain;
class ParticleSystem;
class PostAntiAliasing;
class Projector;
class Renderer;
class ScreenBlur;
class SelectiveGrayscale;
class SkinnedMeshRenderer;
class Texture;
class TrailRenderer;
class Vignette;

}  // namespace zv
