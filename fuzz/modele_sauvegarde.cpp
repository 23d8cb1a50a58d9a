// The backup and archive settings model read from an arbitrary application parameters file: reading never crashes
// nor raises; once written back by a setter, the element reads the same values.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "CommunProduits/ArchivagesEtSauvegardes/ModeleSauvegardeArchivage.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"
#include "planning/schema/ParametresCP_Archivage.h"
#include "planning/schema/ParametresCP_Sauvegarde.h"

namespace {

// The file read from disk; saving it does nothing.
class TParametresFuzz : public korvo::TPersistanceParametresApplicatif {
 public:
  using korvo::TPersistanceParametresApplicatif::TPersistanceParametresApplicatif;
  bool EnregistrerParametres() override { return true; }
};

std::string& Dossier() {
  static std::string dossier;
  return dossier;
}

bool Proches(korvo::TDateTime a, korvo::TDateTime b) {
  return std::isnan(a.Valeur()) ? std::isnan(b.Valeur()) : std::fabs(a.Valeur() - b.Valeur()) < 1e-6;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserFondation();
  char modele[] = "/tmp/fuzz_modele_sauvegardeXXXXXX";
  if (char* d = mkdtemp(modele)) Dossier() = d;
  // The scratch folder goes with the process.
  std::atexit([] {
    std::error_code ec;
    if (!Dossier().empty()) std::filesystem::remove_all(Dossier(), ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  if (Dossier().empty()) return 0;
  std::ofstream(Dossier() + "/Serveur.xcfg", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
  TRef<TParametresFuzz> parametres =
      CreerRef<TParametresFuzz>(Dossier(), nullptr, TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"), "Serveur.xcfg");
  TRef<TModeleSauvegardeArchivage> modele = CreerRef<TModeleSauvegardeArchivage>(parametres.get(), nullptr);
  TypeParametresArchivage archivage;
  TypeParametresSauvegarde sauvegarde;
  TDateTime point;
  std::string repertoire;
  modele->GetParametresArchivage(archivage, repertoire);
  modele->GetParametresSauvegarde(sauvegarde, point, repertoire);
  // Rewritten whole by a setter, then read by a second model.
  modele->SetModeleActif(!modele->EstActif());
  TRef<TModeleSauvegardeArchivage> relu = CreerRef<TModeleSauvegardeArchivage>(parametres.get(), nullptr);
  if (relu->EstActif() != modele->EstActif() || relu->GetFrequence() != modele->GetFrequence() ||
      relu->GetNombreArchivages() != modele->GetNombreArchivages() || relu->GetAvecPhoto() != modele->GetAvecPhoto() ||
      relu->GetAvecLettreType() != modele->GetAvecLettreType() ||
      relu->GetAvecDocJoint() != modele->GetAvecDocJoint() ||
      !Proches(relu->GetHeureArchivage(), modele->GetHeureArchivage()) ||
      !Proches(relu->GetPointInitial(), modele->GetPointInitial()))
    __builtin_trap();
  return 0;
}
