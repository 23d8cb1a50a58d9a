#include "http/console/TraitementRequeteUploadBase.h"

#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "http/I_ConnexionHttp.h"
#include "serialisation/FluxSerialisable.h"
#include "serveur/I_AuxSWGestionFichierBase.h"

namespace korvo {

KORVO_RS(TraitementRequeteUploadBase, GestionFichierBaseAbsente, "Gestion des fichiers de base indisponible");

TTraitementRequeteUploadBase::TTraitementRequeteUploadBase() { SetTailleMaxContenuReception(kTailleMaxBase); }

void TTraitementRequeteUploadBase::ComposerReponse(IConnexionHttp* aConnexion) {
  std::string nom = aConnexion->GetParametre("NomFichier");
  std::string nomPoste;
  std::unique_ptr<TFluxSerialisable> flux = aConnexion->GetFichierPoste("fichier", nomPoste);
  if (nom.empty()) {
    // The client's name without its folder, whichever separator its system uses.
    const size_t separateur = nomPoste.find_last_of("/\\");
    nom = separateur == std::string::npos ? nomPoste : nomPoste.substr(separateur + 1);
  }
  try {
    auto gestion = GetAuxSWGestionFichierBase();
    if (!gestion) throw Exception(TraitementRequeteUploadBase_RS_GestionFichierBaseAbsente);
    flux->SetPosition(0);
    aConnexion->SetTexteReponse("1|" + gestion->TelechargerBase(nom, *flux));
  } catch (const Exception& e) {
    aConnexion->SetTexteReponse("0|" + e.Message());
  }
}

}  // namespace korvo
