#pragma once

class QMimeData;

// The data of this program's drags for the programs that ask for it with no time of their own.
//
// On X11 a drop target reads the dragged data from the XdndSelection. Qt answers a request that carries the time
// of the drag's last position or of its drop, or that comes from the drop window; GTK 4 (GNOME Files, for one) asks
// with CurrentTime from a helper window of its own, which Qt answers with no data, so that nothing arrives. Such
// requests are answered here with the formats of the drag data given last, as long as that data lives.
namespace DragSelection
{
// The data of the drag that starts now; it answers until a later drag's data replaces it or it is deleted. Installs
// the answering on the first call, on X11 only. GUI thread.
void setData(const QMimeData *data);
} // namespace DragSelection
