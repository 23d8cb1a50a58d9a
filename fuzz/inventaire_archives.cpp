// The answer of the backup and archive inventory read from arbitrary bytes (after the common part, and alone): a
// malformed answer raises, never crashes nor reserves what its count announces; what reads writes back to the same
// bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "CommunProduits/ArchivagesEtSauvegardes/OrdreRechercherInfosArchive.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "serialisation/BinaryFormatter.h"

namespace {

korvo::TProprio<korvo::TBinaryFormatter> Formateur(korvo::TMemoryStream& flux) {
  korvo::TProprio<korvo::TBinaryFormatter> f(
      korvo::Creer<korvo::TBinaryFormatter>(&korvo::TEncodage::UTF8(), false, &flux));
  f->SetAvecExceptions(true);
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserFondation();
  korvo::InitialiserOrdreRechercherInfosArchive();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  TMemoryStream flux;
  flux.WriteBuffer(donnees, static_cast<int64_t>(taille));
  flux.SetPosition(0);
  TArrayOfTypeAffichageListeArchi liste;
  bool lue = false;
  try {
    TProprio<TBinaryFormatter> f = Formateur(flux);
    LireListeAffichageArchi(f.get(), liste);
    lue = true;
  } catch (const Exception&) {
  }
  if (lue) {
    // Written again, the list reads the same.
    TMemoryStream ecrit;
    {
      TProprio<TBinaryFormatter> f = Formateur(ecrit);
      EcrireListeAffichageArchi(f.get(), liste);
    }
    ecrit.SetPosition(0);
    TArrayOfTypeAffichageListeArchi relue;
    TProprio<TBinaryFormatter> f = Formateur(ecrit);
    LireListeAffichageArchi(f.get(), relue);
    if (relue.size() != liste.size()) __builtin_trap();
    for (size_t i = 0; i < liste.size(); ++i)
      if (relue[i].Identite != liste[i].Identite || relue[i].CheminCompletBase != liste[i].CheminCompletBase ||
          relue[i].TypeArchi != liste[i].TypeArchi)
        __builtin_trap();
  }
  flux.SetPosition(0);
  auto ordre = CreerProprio<TOrdreRechercherInfosArchive>();
  try {
    TProprio<TBinaryFormatter> f = Formateur(flux);
    ordre->DeserialiserReponse(f.get(), TFSModeReponse::Format());
  } catch (const Exception&) {
  }
  return 0;
}
