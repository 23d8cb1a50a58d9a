#include "planning/schema/ConfigurationFichierExterne.h"

#include <filesystem>

#include "bases/NetBase.h"
#include "platform/Dossiers.h"

namespace korvo {

namespace fs = std::filesystem;

std::string TInfosGenreFichierExterne::RepertoireRacine() const {
  if (FRepertoireRacinePrincipal.empty()) return {};
  return FSousRepertoireGenre.empty() ? FRepertoireRacinePrincipal
                                      : (fs::path(FRepertoireRacinePrincipal) / FSousRepertoireGenre).string();
}

const TInfosGenreFichierExterne* TConfigurationFichierExterne::GetInfosGenre(uint32_t genre) {
  const auto it = FGenres.find(genre);
  return it == FGenres.end() ? nullptr : it->second.get();
}

void TConfigurationFichierExterne::AjouterGenre(std::unique_ptr<TInfosGenreFichierExterne> infos) {
  AvantAjoutGenre(*infos);
  const uint32_t genre = infos->FGenre;
  FGenres[genre] = std::move(infos);
}

std::optional<std::string> TConfigurationFichierExterneZK::SousRepertoireGenre(uint32_t genre) {
  switch (genre) {
    case 1:
      return LireChaine(Chaines_ClientsServeurs_RS_DocJointNomRepartoire);
    case 2:
      return LireChaine(Chaines_ClientsServeurs_RS_LettreTypeNomRepartoire);
    case 3:
      return LireChaine(Chaines_ClientsServeurs_RS_CourrierEnvoyeNomRepartoire);
    case 4:
      return LireChaine(ConfigurationFichierExterneZK_RS_RepertoireFormatImpression);
    case 5:
      return std::string();
    // The import reports have no folder of their own: without one no report could be stored, so they go where
    // genre 5 does, in the associated folder.
    case 8:
      return std::string();
    case 9:
      return LireChaine(ConfigurationFichierExterneZK_RS_RepertoireDocumentDeStage);
    case 10:
      return LireChaine(ConfigurationFichierExterneZK_RS_RepertoirePhotos);
    case 11:
      return LireChaine(Chaines_ClientsServeurs_RS_LettreTypeOriginaux);
    default:
      return std::nullopt;
  }
}

std::string TConfigurationFichierExterneZK::RepertoireAssocie(const std::string& nomFichierBase) {
  return TNetBase::RepertoireAssocie(nomFichierBase);
}

void TConfigurationFichierExterneZK::Initialiser(const std::string& nomFichierBase) {
  FRepertoireAssocie = RepertoireAssocie(nomFichierBase);
  FRepertoireProgramme = (plateforme::DossierProgramme() / "").string();
  for (uint32_t genre = 1; genre <= 11; ++genre) {
    const std::optional<std::string> sousRepertoire = SousRepertoireGenre(genre);
    if (!sousRepertoire) continue;
    auto infos = std::make_unique<TInfosGenreFichierExterne>();
    infos->FGenre = genre;
    infos->FRepertoireRacinePrincipal = genre == 11 ? FRepertoireProgramme : FRepertoireAssocie;
    infos->FSousRepertoireGenre = *sousRepertoire;
    AjouterGenre(std::move(infos));
  }
}

TRef<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterneZK::Instancier() {
  return TRef<IConfigurationFichierExterne>(CreerRef<TConfigurationFichierExterneZK>(FBase));
}

}  // namespace korvo
