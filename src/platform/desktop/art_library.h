#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/look.h"

namespace platform::desktop {

// One picture to draw: an SVG of the art folder, optionally with a text
// and a second SVG (a mark) over it, at a size in pixels.
struct ArtRequest {
  std::string art;
  // Bold, in the upper part of the picture, or centred when there is no mark.
  std::string text;
  Rgb textColour{20, 20, 20, 255};
  // Below the text, or centred and larger without one.
  std::string mark;
  int width = 0;
  int height = 0;
  // Above 0: the picture is a frame whose outer thirds (corners and edges)
  // keep this many pixels whatever the size, and only its middle stretches.
  int corner = 0;
  // The size is taken as it is; otherwise it is rounded up to the next of a
  // few steps, so that a picture growing or shrinking in a move makes a
  // handful of textures, not one a frame.
  bool exactSize = false;
  // No transparent pixels: drawn without blending.
  bool opaque = false;
  // The picture lies on a soft shadow of its own shape that falls below and
  // right of it; the texture is that much larger than the picture.
  bool shadow = false;
};

// A drawn picture: its texture, and how much of the texture the picture
// itself takes from the top left (the rest is its shadow).
struct Art {
  SDL_Texture* texture = nullptr;
  int pictureW = 0;
  int pictureH = 0;
  int textureW = 0;
  int textureH = 0;
  explicit operator bool() const { return texture != nullptr; }
};

struct ArtDocument;
struct ArtSources;
struct DrawnArt;
class ArtPreparation;

// The game's pictures as textures. SVG files are read once; each picture is
// drawn (librsvg into a cairo surface) once per size and kept as a texture
// until the window changes size, so a frame only copies textures.
//
// An SVG with an element `tiled-<name>` has the picture <name> laid over
// it, repeated across that element from its top left at the scale the SVG
// is drawn at (a felt's grain).
class ArtLibrary {
 public:
  // The renderer may come later (SetRenderer), before any texture is asked for.
  ArtLibrary(SDL_Renderer* renderer, std::string directory);
  ~ArtLibrary();
  ArtLibrary(const ArtLibrary&) = delete;
  ArtLibrary& operator=(const ArtLibrary&) = delete;

  // The folder the build knows the pictures in.
  static std::string DefaultDirectory();

  // True when assets/<name>.svg exists and reads as SVG.
  bool Has(const std::string& name);
  // Width over height of the picture as drawn in its file; 1 when unknown.
  double Aspect(const std::string& name);
  // The picture of the request; none when its SVG is missing or the size
  // is empty.
  Art Get(const ArtRequest& request);
  // Let every texture go (the window changed size).
  void Clear();

  // From here on, Get only notes a picture not drawn yet and gives none,
  // until DrawGathered draws all it noted side by side on worker threads
  // (a frame painted once to learn its new pictures and once with them
  // shows them after the slowest, not after the sum of all).
  void Gather();
  // Draws the pictures noted since Gather and makes Get draw at once again;
  // false when none was noted.
  bool DrawGathered();
  std::size_t textureCount() const { return textures_.size(); }

  void SetRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }
  // Starts drawing these pictures (sized as they are to be drawn) on
  // threads of their own, so that they are ready, or on their way, when
  // asked for. Requests for missing pictures are left out.
  void Prepare(const std::vector<ArtRequest>& requests);
  // The prepared pictures nobody asked for are let go.
  void EndPreparation();
  // Notes, from now on until stopped, the pictures drawn at their exact
  // size that a later frame (a later Gather) asks for again: what lies
  // still. A moving or growing element's pictures take sizes that differ
  // from start to start.
  void RecordDrawn(bool on);
  // What was noted, in the order drawn.
  std::vector<ArtRequest> recorded() const;

  // The size a texture of `pixels` is drawn at: small sizes as they are,
  // larger ones rounded up to steps 4 % apart.
  static int SizeStep(int pixels);

 private:
  ArtDocument* Find(const std::string& name);
  Art Upload(const DrawnArt& drawn, bool opaque);
  // Keeps the texture drawn for the key, and notes its request.
  // The picture with its tile and mark documents, found here on the main thread.
  ArtSources SourcesOf(ArtDocument& art, const ArtRequest& request);
  Art Keep(std::string key, const ArtRequest& request, const DrawnArt& drawn);

  SDL_Renderer* renderer_;
  std::string directory_;
  std::unordered_map<std::string, std::unique_ptr<ArtDocument>> documents_;
  std::unordered_map<std::string, Art> textures_;
  bool gathering_ = false;
  // The noted requests by their texture's key, in the order noted.
  std::vector<std::pair<std::string, ArtRequest>> gathered_;
  std::unordered_set<std::string> gatheredKeys_;
  std::unique_ptr<ArtPreparation> preparation_;
  bool recording_ = false;
  struct Recorded {
    ArtRequest request;
    bool askedAgain = false;
  };
  std::vector<Recorded> recorded_;
  std::unordered_map<std::string, std::size_t> recordedByKey_;
};

}  // namespace platform::desktop
