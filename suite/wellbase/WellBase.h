#pragma once
// The well-base services: the suite's program, template, system and
// workspace folders, values under the product key, and the flag WNT.
// Folders end with '/'. Each is taken from the settings store (value under
// the product key's "Directories" subkey), else from an environment
// variable, else from the installed layout beside the program; a folder that
// does not exist cannot be had and the call answers FALSE.
#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

// The product key every suite value lives under.
extern const char kOstranProductKey[];
// Subkey of the product key holding the folder settings.
extern const char kOstranDirectoriesSubKey[];

BOOL GetOstranBinDir(CString& dir);
BOOL GetOstranTemplateDir(CString& dir);
BOOL GetOstranSystemDir(CString& dir);
BOOL GetWorkspaceDir(CString& dir);

// A value under product key + "\" + subPath ("" for the key itself); the
// default when missing.
CString GetOstranRegString(const char* subPath, const char* name, const char* defaultValue = "");
int GetOstranRegInt(const char* subPath, const char* name, int defaultValue = 0);

// TRUE when a file (not a folder) exists at the path.
BOOL FileExist(const char* path);

// 1: drawing works in plot units directly. 0: every drawable converts its
// coordinates to page coordinates and draws polylines in pieces of 3000 points.
extern int WNT;
