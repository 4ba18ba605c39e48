#pragma once
// Puts every scripted interactive service back to its empty default: no
// queued answers, nothing recorded. Tests call it between cases.
void AfxResetHeadlessUi();
