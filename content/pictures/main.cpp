// Paints every picture that the drawing files ask for.
#include "content/pictures/studio.h"
#include "content/stage/stage.h"

// Builds one studio from the sources, then paints its commissions in parallel, each on a canvas of
// its own that is encoded by the target's ending and added to the stage.
int main(int argc, char** argv) {
  using namespace cd::content;
  return RunStage(argc, argv, [](const Stage& stage) {
    const Studio studio(stage.sources());
    ForEachInParallel(studio.commissions().size(), [&](std::size_t index) {
      const Commission& commission = studio.commissions()[index];
      const Canvas canvas = studio.Paint(commission);
      stage.Add(commission.target, commission.target.ends_with(".jpg") ? canvas.EncodeJpeg() : canvas.EncodePng());
    });
  });
}
