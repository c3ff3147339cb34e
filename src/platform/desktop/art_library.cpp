/*
 * Hands out pictures as textures, keeping each under a key built from its request, so that asking
 * again draws nothing. On a miss, Get queues the request while gathering; otherwise it takes the
 * picture from the running preparation, or draws it on the spot. For a batch, call Gather, ask for
 * the pictures, then call DrawGathered, which draws the queue on several threads; asking once more
 * finds them. Textures are made on the calling thread, after the drawing.
 */
#include "platform/desktop/art_library.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "platform/desktop/art_drawing.h"
#include "platform/desktop/art_preparation.h"

namespace platform::desktop {
namespace {

// Sizes up to this many pixels are drawn as asked.
constexpr int kExactUpTo = 24;
constexpr double kStep = 1.04;
// Threads drawing gathered pictures, the gathering one among them: enough
// for a first view's few large pictures to be drawn side by side.
constexpr unsigned kDrawingThreads = 4;

// hardware_concurrency may return 0 when the count is unknown; the inner max still leaves the
// calling thread.
unsigned DrawingThreads() { return std::min(kDrawingThreads, std::max(1u, std::thread::hardware_concurrency())); }

// A picture name comes from game data (sprite and material names): only
// plain names reach the file system.
bool PlainName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  // Neither a dot nor a slash passes, so a name joined to the folder cannot lead out of it.
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Draws the jobs on as many threads as there are, up to a few, this one
// among them.
std::vector<DrawnArt> DrawSideBySide(const std::vector<ArtJob>& jobs) {
  const std::vector<std::size_t> order = LargestFirst(jobs);
  std::vector<DrawnArt> drawn(jobs.size());
  std::atomic<std::size_t> next{0};
  // The shared counter gives each place in the order to one thread, and each picture goes to its
  // job's own index, so drawn[i] belongs to jobs[i] and the slots need no lock.
  const auto work = [&] {
    for (std::size_t at = next++; at < order.size(); at = next++) {
      drawn[order[at]] = DrawArt(jobs[order[at]].request, jobs[order[at]].sources);
    }
  };
  const std::size_t threads = std::min<std::size_t>(DrawingThreads(), jobs.size());
  std::vector<std::jthread> helpers;
  for (std::size_t i = 1; i < threads; ++i) helpers.emplace_back(work);
  work();
  return drawn;
}

// The separators keep neighbouring texts apart: art "ab" without text differs from art "a" with
// text "b". exactSize is left out, so an exact request and a stepped one that come to the same
// size share a texture.
std::string Key(const ArtRequest& r) {
  std::string key = r.art;
  key += '\x1f';
  key += r.text;
  key += '\x1f';
  key += r.mark;
  key += '\x1f';
  for (int v : {static_cast<int>(r.textColour.r), static_cast<int>(r.textColour.g), static_cast<int>(r.textColour.b),
                static_cast<int>(r.textColour.a), r.width, r.height, r.corner, r.opaque ? 1 : 0, r.shadow ? 1 : 0}) {
    key += std::to_string(v);
    key += ',';
  }
  return key;
}

}  // namespace

ArtLibrary::ArtLibrary(SDL_Renderer* renderer, std::string directory)
    : renderer_(renderer), directory_(std::move(directory)) {}

ArtLibrary::~ArtLibrary() {
  // Goes first, as its jobs point at documents this library owns. The renderer must outlive the
  // library, because destroying an SDL renderer frees its textures, which Clear would then destroy
  // again.
  preparation_.reset();
  Clear();
}

std::string ArtLibrary::DefaultDirectory() { return OKEY_ASSETS_DIR; }

int ArtLibrary::SizeStep(int pixels) {
  if (pixels <= kExactUpTo) return std::max(0, pixels);
  // For 100 pixels, log(100 / 24) / log(1.04) is about 36.4, so 37 steps, and 24 * 1.04^37 is
  // about 102.4, giving 103; 99 to 102 all share that size. The small subtractions keep rounding
  // noise from lifting a size that sits on a step to the next.
  const double steps = std::ceil(std::log(static_cast<double>(pixels) / kExactUpTo) / std::log(kStep) - 1e-9);
  return std::max(pixels, static_cast<int>(std::ceil(kExactUpTo * std::pow(kStep, steps) - 1e-6)));
}

// A failed search is kept too, as a document without a handle, so a missing file is looked for
// once. Documents are held by pointer, so those handed out stay valid as the table grows.
ArtDocument* ArtLibrary::Find(const std::string& name) {
  auto found = documents_.find(name);
  if (found != documents_.end()) return found->second->handle ? found->second.get() : nullptr;
  auto document = std::make_unique<ArtDocument>();
  if (PlainName(name)) {
    const std::filesystem::path file = std::filesystem::path(directory_) / (name + ".svg");
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) {
      document->handle = rsvg_handle_new_from_file(file.c_str(), nullptr);
    }
    double w = 0;
    double h = 0;
    if (document->handle && rsvg_handle_get_intrinsic_size_in_pixels(document->handle, &w, &h) && w > 0 && h > 0) {
      document->aspect = w / h;
    }
    if (document->handle) document->tile = TileNameIn(ReadText(file));
  }
  ArtDocument* result = document->handle ? document.get() : nullptr;
  documents_.emplace(name, std::move(document));
  return result;
}

bool ArtLibrary::Has(const std::string& name) { return Find(name) != nullptr; }

double ArtLibrary::Aspect(const std::string& name) {
  const ArtDocument* document = Find(name);
  return document ? document->aspect : 1.0;
}

Art ArtLibrary::Get(const ArtRequest& request) {
  if (request.width <= 0 || request.height <= 0) return {};
  ArtRequest sized = request;
  if (!request.exactSize) {
    sized.width = SizeStep(request.width);
    sized.height = SizeStep(request.height);
  }
  std::string key = Key(sized);
  auto found = textures_.find(key);
  if (found != textures_.end()) {
    // Being found again during a gathering marks a recorded picture as still in use; recorded()
    // leaves out the others.
    if (recording_ && gathering_) {
      if (const auto drawn = recordedByKey_.find(key); drawn != recordedByKey_.end()) {
        recorded_[drawn->second].askedAgain = true;
      }
    }
    return found->second;
  }
  // Looked up before queueing, so every gathered request has a document and DrawGathered can use
  // Find's result unchecked.
  ArtDocument* art = Find(sized.art);
  if (!art) return {};
  if (gathering_) {
    // The key set lets a picture asked for several times in one gathering be queued once; the
    // caller gets an empty picture until DrawGathered.
    if (gatheredKeys_.insert(key).second) gathered_.emplace_back(std::move(key), std::move(sized));
    return {};
  }
  if (preparation_) {
    if (std::optional<DrawnArt> prepared = preparation_->Take(key)) return Keep(std::move(key), sized, *prepared);
  }
  const DrawnArt drawn = DrawArt(sized, SourcesOf(*art, sized));
  return Keep(std::move(key), sized, drawn);
}

// A tile or mark that cannot be found becomes null, and the picture is drawn without it.
ArtSources ArtLibrary::SourcesOf(ArtDocument& art, const ArtRequest& request) {
  return {&art, art.tile.empty() ? nullptr : Find(art.tile), request.mark.empty() ? nullptr : Find(request.mark)};
}

Art ArtLibrary::Keep(std::string key, const ArtRequest& request, const DrawnArt& drawn) {
  const Art art = Upload(drawn, request.opaque);
  // The size before the push is the index the new entry gets, which Get uses to mark it. A key
  // already recorded is not added twice, even if Clear made it be drawn again.
  if (recording_ && request.exactSize && recordedByKey_.emplace(key, recorded_.size()).second) {
    recorded_.push_back({request});
  }
  textures_.emplace(std::move(key), art);
  return art;
}

void ArtLibrary::Prepare(const std::vector<ArtRequest>& requests) {
  preparation_.reset();
  if (requests.empty()) return;
  preparation_ = std::make_unique<ArtPreparation>(DrawingThreads());
  std::vector<ArtRequest> largestFirst = requests;
  std::stable_sort(largestFirst.begin(), largestFirst.end(), LargerPicture);
  // Each job is drawn as soon as it is added, while the next one's
  // documents are read here: only this thread reads files and fills the
  // table of documents.
  for (ArtRequest& request : largestFirst) {
    ArtDocument* art = request.width > 0 && request.height > 0 ? Find(request.art) : nullptr;
    // The size is taken as given, not stepped: a picture prepared at 100 wide is found by an exact
    // request for 100, but not by a stepped one, which looks for 103.
    std::string key = Key(request);
    if (!art || textures_.contains(key)) continue;
    const ArtSources sources = SourcesOf(*art, request);
    preparation_->Add({std::move(key), std::move(request), sources});
  }
}

void ArtLibrary::EndPreparation() { preparation_.reset(); }

// Turning recording off also empties the list, so recorded() must be read before that.
void ArtLibrary::RecordDrawn(bool on) {
  recording_ = on;
  recorded_.clear();
  recordedByKey_.clear();
}

std::vector<ArtRequest> ArtLibrary::recorded() const {
  std::vector<ArtRequest> still;
  for (const Recorded& drawn : recorded_) {
    if (drawn.askedAgain) still.push_back(drawn.request);
  }
  return still;
}

void ArtLibrary::Gather() { gathering_ = true; }

// False means nothing was missing since Gather; true means pictures were queued and asking again
// can now find them.
bool ArtLibrary::DrawGathered() {
  gathering_ = false;
  if (gathered_.empty()) return false;
  // Every document is found here: only this thread reads files and fills
  // the table of documents.
  std::vector<ArtJob> jobs;
  std::vector<std::pair<std::string, ArtRequest>> prepared;
  for (auto& [key, request] : gathered_) {
    if (preparation_ && preparation_->Holds(key)) {
      prepared.emplace_back(std::move(key), std::move(request));
      continue;
    }
    const ArtSources sources = SourcesOf(*Find(request.art), request);
    jobs.push_back({std::move(key), std::move(request), sources});
  }
  const std::vector<DrawnArt> drawn = DrawSideBySide(jobs);
  // Textures are made here, on the calling thread, once the drawing threads have only pixels to
  // hand over.
  for (std::size_t i = 0; i < jobs.size(); ++i) Keep(std::move(jobs[i].key), jobs[i].request, drawn[i]);
  // Taken last: those not drawn yet are drawn meanwhile.
  for (auto& [key, request] : prepared) {
    if (std::optional<DrawnArt> picture = preparation_->Take(key)) Keep(std::move(key), request, *picture);
  }
  gathered_.clear();
  gatheredKeys_.clear();
  return true;
}

Art ArtLibrary::Upload(const DrawnArt& drawn, bool opaque) {
  // An opaque picture takes the window's own layout of pixels (the same
  // bytes without alpha), so that drawing it is a plain copy.
  const Uint32 format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, drawn.textureW, drawn.textureH);
  if (!texture) return {};
  // Rows are packed at four bytes a pixel, without padding, so the pitch is the width times four.
  SDL_UpdateTexture(texture, nullptr, drawn.pixels.data(), drawn.textureW * 4);
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return {texture, drawn.pictureW, drawn.pictureH, drawn.textureW, drawn.textureH};
}

// Frees the textures but keeps the documents, so redrawing reads no files again. Any Art handed
// out earlier then holds a destroyed texture and must be asked for anew.
void ArtLibrary::Clear() {
  for (auto& [key, art] : textures_) {
    // A failed upload is kept as an empty picture, with no texture to destroy.
    if (art.texture) SDL_DestroyTexture(art.texture);
  }
  textures_.clear();
}

}  // namespace platform::desktop
