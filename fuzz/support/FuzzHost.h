#pragma once
// The module loaded once per fuzzing process, as the corvane command loads
// it, on a scratch folder of its own: each input is written there as the
// file a user would hand over, opened through the application, drawn small
// and stored again, then closed.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CCliHost;
class CCorvaneDoc;
class CCorvaneView;

// A seed of a target: its file name in the target's corpus folder, and its bytes.
struct FuzzSeed {
  std::string name;
  std::string bytes;
};

class CFuzzHost {
 public:
  static CFuzzHost& Get();
  CFuzzHost(const CFuzzHost&) = delete;
  CFuzzHost& operator=(const CFuzzHost&) = delete;

  // When CORVANE_FUZZ_SEEDS names a folder, writes the target's seeds there
  // and ends the process (scripts/fuzz --seeds); else returns.
  static void WriteSeedsWhenAsked(const std::function<std::vector<FuzzSeed>()>& seeds);

  // The scratch folder, ending with '/'.
  const std::string& Folder() const { return m_folder; }
  // Writes the bytes under the name in the scratch folder; its whole path.
  std::string Write(const std::string& name, const std::uint8_t* data, std::size_t size);
  static std::string ReadAll(const std::string& path);

  // Plots are built from the templates of this folder (its "logplot"
  // subfolder); the shipped templates' folder is ShippedTemplates().
  void UseTemplateFolder(const std::string& folder);
  const std::string& ShippedTemplates() const { return m_shipped; }
  // A file the build ships, by its path below the shared folder ("system/DefaultTables.def").
  static std::string BuildShareFile(const std::string& relative);

  // Which curves of a well data file hold samples.
  enum class WellSamples { All, TrajectoryOnly, None };
  // A short deviated well: curves ("GR", "TVD" and the trajectory "HOFS"),
  // a wave when all hold samples, a table "LAYERS" with its definition, a
  // stream and a constant.
  static bool WriteWell(const std::string& path, WellSamples samples);
  // That well with all its samples, made once.
  const std::string& SmallWell();
  // A plot of the small well, built from the shipped templates, drawn
  // along the trajectory, saved once.
  const std::string& SmallPlot();
  // Builds the plot of a data file from the shipped templates, turns the
  // trajectory on, saves it to plotPath; false when that failed.
  bool SavePlotOf(const std::string& dataPath, const std::string& plotPath);

  // Opens a plot or data file; nullptr when it was refused.
  CCorvaneDoc* Open(const std::string& path);
  static CCorvaneView* ViewOf(CCorvaneDoc* doc);
  // Prints the first and the last page onto small images, paints the view
  // at its top and its far end.
  void Draw(CCorvaneDoc* doc);
  // Draws the plot, stores it into memory, closes it.
  void DrawStoreAndClose(CCorvaneDoc* doc);
  void Close(CCorvaneDoc* doc);
  void Pump();

 private:
  CFuzzHost();
  ~CFuzzHost();

  std::string m_folder;
  std::string m_shipped;
  std::string m_well;
  std::string m_plot;
  std::unique_ptr<CCliHost> m_host;
};
