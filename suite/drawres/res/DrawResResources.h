#pragma once
// Registers the library's strings and dialog templates once (again after a
// registry reset); the library's dialogs call it before they are built.
void RegisterDrawResResources();
