#pragma once
// Where a host program finds the folders it ships (the plot templates and
// the system files): the settings store, the environment, the installed
// layout, and in a build tree the build's own share folder.
class CProgramFolders {
 public:
  // The shipped template and system folders of a build tree are used when
  // neither the settings nor the environment nor the installed layout names
  // them, so a build runs without installing.
  static void UseBuildTreeFolders();
  // An installed program (PREFIX/bin beside PREFIX/share/corvane) records
  // its template, system and program folders in the settings store, as the
  // suite's installer records them in the registry: each one the store does
  // not name yet, or names but no longer finds.
  static void RecordInstalledFolders();
  // Both, in that order: what a host does before it starts the module.
  static void Find() {
    RecordInstalledFolders();
    UseBuildTreeFolders();
  }
};
