/*
 * Cross-casts a document to its plot interface at run time; a null document gives nullptr.
 */
#include "module/objects/base/PlotContext.h"

#include "platform/ui/Document.h"

CPlotContext* PlotContextOf(CDocument* doc) { return dynamic_cast<CPlotContext*>(doc); }

const CPlotContext* PlotContextOf(const CDocument* doc) { return dynamic_cast<const CPlotContext*>(doc); }
