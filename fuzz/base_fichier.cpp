// Fuzz target of the base-file reader: the inventory without schema, then a full reading into a base of
// counters and into a base of two client-server tables, first from the bytes, then from a file by its name (the
// loading path: version check, choice of the format among the current one, version 7 and the multi-file header,
// opening in read-only mode). Read errors are expected; crashes are not.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BaseEssai.h"
#include "TablesEssai.h"
#include "bases/Bases.h"
#include "bases/moteur/InventaireFichierBase.h"

namespace {

const std::string& Fichier() {
  static const std::string fichier = [] {
    std::string modele = (std::filesystem::temp_directory_path() / "fuzz-base-XXXXXX").string();
    if (!::mkdtemp(modele.data())) __builtin_trap();
    return modele + "/base.zek";
  }();
  return fichier;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserBases();
  Fichier();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  try {
    korvo::InventorierFichierBase(donnees, taille);
  } catch (const korvo::Exception&) {
  }
  std::vector<uint8_t> octets(donnees, donnees + taille);
  try {
    korvo::tests::TBaseCompteurs compteurs;
    // The errors of the blocks are composed too: their texts are built from the bytes read.
    if (korvo::TRef<korvo::IResultat> erreurs = compteurs.LireBaseDepuisOctets(octets)) erreurs->GetTexte();
  } catch (const korvo::Exception&) {
  }
  try {
    korvo::tests::TBaseEcole ecole;
    if (korvo::TRef<korvo::IResultat> erreurs = ecole.LireBaseDepuisOctets(octets)) erreurs->GetTexte();
  } catch (const korvo::Exception&) {
  }
  std::ofstream(Fichier(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
  try {
    korvo::tests::TBaseEcole ecole;
    if (korvo::TRef<korvo::IResultat> erreurs = ecole.LireFichier(Fichier(), korvo::GOF_LectureSeule))
      erreurs->GetTexte();
  } catch (const korvo::Exception&) {
  }
  return 0;
}
