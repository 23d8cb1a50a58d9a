#include "Librairies/LibrairiesKorvo/Parametres/RecuperateurConfiguration.h"

#include <filesystem>
#include <system_error>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

namespace korvo {

KORVO_RS(RecuperateurConfiguration, ModelesNonDeplaces, "Anciens modèles de configuration non déplacés");

namespace fs = std::filesystem;

namespace {

bool EstModele(const fs::directory_entry& e) {
  std::error_code ec;
  return e.is_regular_file(ec) && e.path().extension() == ExtensionModele;
}

}  // namespace

TRecuperateurConfiguration::TRecuperateurConfiguration(IInformationApplication* AInformationApplication)
    : TObjetInterfacable(true), FInformationApplication(AInformationApplication) {
  DeplacerAnciensModeles();
}

std::string TRecuperateurConfiguration::RepertoireModeles() {
  try {
    if (!FInformationApplication) return "/";
    const fs::path dossier = fs::path(FInformationApplication->GetRepertoire(RacineDonneesCommunes, 2, 0)) /
                             NomDossierToutesVersions / NomDossierModeles;
    std::error_code ec;
    fs::create_directories(dossier, ec);
    return dossier.string();
  } catch (...) {
    return "/";
  }
}

std::string TRecuperateurConfiguration::NomModele(const TypeVersion& AVersion) {
  const TypeVersion v = TypeVersion::Create(AVersion, 2);
  return Format("%d-%2d%s", {static_cast<int32_t>(v.Numeros[0]), static_cast<int32_t>(v.Numeros[1]), ExtensionModele});
}

std::string TRecuperateurConfiguration::NomFichierModele() {
  const TypeVersion version = FInformationApplication ? FInformationApplication->GetVersion() : TypeVersion{};
  return (fs::path(RepertoireModeles()) / NomModele(version)).string();
}

bool TRecuperateurConfiguration::ChercherModele(std::string& AFichier) {
  std::vector<uint8_t> meilleure{0};
  const std::vector<uint8_t> courante = FInformationApplication
                                            ? TypeVersion::Create(FInformationApplication->GetVersion(), 2).Numeros
                                            : std::vector<uint8_t>{0};
  bool trouve = false;
  std::error_code ec;
  for (fs::directory_iterator it(RepertoireModeles(), ec), fin; !ec && it != fin; it.increment(ec)) {
    if (!EstModele(*it)) continue;
    const std::string nom = it->path().stem().string();
    const size_t tiret = nom.find('-');
    int32_t a = 0, b = 0;
    if (tiret == std::string::npos || !EssayerChaineEnEntier(nom.substr(0, tiret), a) ||
        !EssayerChaineEnEntier(nom.substr(tiret + 1), b) || a < 0 || a > 255 || b < 0 || b > 255)
      continue;
    const std::vector<uint8_t> candidate{static_cast<uint8_t>(a), static_cast<uint8_t>(b)};
    if (TypeVersion::ComparerNumeros(candidate, meilleure) > 0 &&
        TypeVersion::ComparerNumeros(candidate, courante) < 0) {
      meilleure = candidate;
      AFichier = it->path().string();
      trouve = true;
    }
  }
  return trouve;
}

void TRecuperateurConfiguration::EnregistrerModele(const TDocumentXml& ADocument) {
  const std::string fichier = NomFichierModele();
  std::error_code ec;
  fs::create_directories(fs::path(fichier).parent_path(), ec);
  if (!ADocument.Sauver(fichier)) throw EInOutError("Erreur Ecriture Fichier XML : " + fichier);
}

std::unique_ptr<TDocumentXml> TRecuperateurConfiguration::ChargerModele() {
  try {
    std::string fichier;
    if (!ChercherModele(fichier)) return nullptr;
    std::unique_ptr<TDocumentXml> document = TDocumentXml::ChargerFichier(fichier);
    if (!document || !document->Racine() || document->Racine().Nom() != RacineModele) return nullptr;
    return document;
  } catch (...) {
    return nullptr;
  }
}

void TRecuperateurConfiguration::DeplacerAnciensModeles() {
  try {
    if (!FInformationApplication) return;
    const fs::path ancien = FInformationApplication->GetRepertoire(RacineDonneesCommunes, 2, 0);
    const fs::path cible = RepertoireModeles();
    std::error_code ec;
    for (fs::directory_iterator it(ancien, ec), fin; !ec && it != fin; it.increment(ec)) {
      if (!EstModele(*it)) continue;
      const fs::path destination = cible / it->path().filename();
      std::error_code e;
      fs::rename(it->path(), destination, e);
      if (e && fs::copy_file(it->path(), destination, fs::copy_options::overwrite_existing, e))
        fs::remove(it->path(), e);
    }
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Application", LireChaine(RecuperateurConfiguration_RS_ModelesNonDeplaces));
  }
}

}  // namespace korvo
