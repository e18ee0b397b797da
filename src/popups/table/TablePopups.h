#pragma once

namespace kovrane {

// Installs the TablePopupHost and routes the automatic invitations.
void installTablePopups();

}  // namespace kovrane
