// Fuzz target of the dBASE reading: the bytes are read as a header with its descriptors, then record by record with
// each cell decoded. Only EDBError (or a short read) may come out; the fields read always fill the record exactly,
// and a header that reads is written back, with the same fields, to a file that reads again the same way.
#include <cstddef>
#include <cstdint>
#include <string>

#include "CommunProduits/ImportExport/FichierDBase.h"

using namespace korvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  TMemoryStream flux(AData, static_cast<int64_t>(ATaille));
  TRef<TFichierDBase> lu = CreerRef<TFichierDBase>("fuzz.dbf");
  try {
    lu->LireEntete(flux);
  } catch (const EDBError&) {
    return 0;
  }
  uint32_t somme = 1;
  for (int32_t i = 0; i < lu->NombreChamps(); ++i) {
    const TInfoChampDBase& champ = lu->Champ(i);
    if (champ.Offset() != somme) __builtin_trap();
    somme += static_cast<uint32_t>(champ.Longueur());
  }
  if (somme != lu->TailleEnregistrement()) __builtin_trap();
  try {
    while (lu->LireEnregistrement(flux))
      for (int32_t i = 0; i < lu->NombreChamps(); ++i) (void)lu->Champ(i).LireValeur();
  } catch (const EDBError&) {
  } catch (const EReadError&) {
  }
  // The same fields written again and read back.
  TRef<TFichierDBase> copie = CreerRef<TFichierDBase>("copie.dbf");
  for (int32_t i = 0; i < lu->NombreChamps(); ++i)
    copie->AjouterChampDepuisDescripteur(lu->Champ(i).Descripteur().data());
  copie->NouvelEnregistrement();
  copie->EcrireEnregistrement();
  copie->Finir();
  TStream& ecrit = *copie->GetFlux();
  ecrit.SetPosition(0);
  TRef<TFichierDBase> relu = CreerRef<TFichierDBase>("relu.dbf");
  relu->LireEntete(ecrit);
  if (relu->NombreChamps() != lu->NombreChamps() || relu->NombreEnregistrements() != 1) __builtin_trap();
  if (!relu->LireEnregistrement(ecrit) || relu->LireEnregistrement(ecrit)) __builtin_trap();
  return 0;
}
