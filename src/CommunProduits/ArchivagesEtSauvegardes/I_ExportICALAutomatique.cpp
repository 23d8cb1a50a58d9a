#include "CommunProduits/ArchivagesEtSauvegardes/I_ExportICALAutomatique.h"

#include "bases/GestionnaireRepertoire.h"

namespace korvo {

namespace {
// The settings' default, kept in stored bases and shown by the clients.
constexpr const char* RepertoireICALParDefaut = "C:\\ICAL";
}  // namespace

std::string RepertoireExportICAL(const std::string& ARepertoireStocke) {
  if (!ARepertoireStocke.empty() && ARepertoireStocke != RepertoireICALParDefaut) return ARepertoireStocke;
  const TRef<IGestionnaireRepertoire> repertoires = GetGestionnaireRepertoire();
  return repertoires ? repertoires->GetRepertoire(CleRepertoireExportICAL) : std::string();
}

}  // namespace korvo
