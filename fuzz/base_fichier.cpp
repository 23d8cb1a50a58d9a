// Fuzz target of the base-file reader: the inventory without schema, then a full reading into a base of
// counters and into a base of two client-server tables. Read errors are expected; crashes are not.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BaseEssai.h"
#include "TablesEssai.h"
#include "bases/Bases.h"
#include "bases/InventaireFichierBase.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserBases();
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
  return 0;
}
