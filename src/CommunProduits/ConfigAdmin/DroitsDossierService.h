// OuvrirDossierAuGroupeService: a data folder made ready for the service: created with its parents, owned by the
// service's account, its group given rwx by an ACL entry and, through the default entry, on everything made in
// it. Only that group, not every user. Root only (the caller checks). Main thread.
#pragma once

#include <filesystem>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(DroitsDossierService, Echec, "Échec de la modification des droits sur le dossier \"%0:s\" (0x%1:.8x) : %2:s");
KORVO_RS(DroitsDossierService, Reussite, "Les droits sur le dossier \"%0:s\" ont été modifiés avec succès");

// The service's account (TServiceControlManager::CompteService) and its primary group. Raises the failure's text
// (with the system's error number) when a step fails; the steps already done stay.
void OuvrirDossierAuGroupeService(const std::filesystem::path& ADossier);

}  // namespace korvo
