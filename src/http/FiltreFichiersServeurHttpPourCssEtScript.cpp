#include "http/FiltreFichiersServeurHttpPourCssEtScript.h"

#include "http/InfosPublicationFichierEspaces.h"
#include "http/ListeFichiersEspaces.h"

namespace korvo {

std::unique_ptr<TListeFichiersServeurHttp> TFiltreFichiersServeurHttpPourCssEtScript::CreerListe() {
  return std::make_unique<TListeFichiersEspaces>();
}

bool TFiltreFichiersServeurHttpPourCssEtScript::Passe(TInfosPublicationFichierServeurHttp* aFichier) {
  const TRef<IEstUnFichierJsCss> fichier = Supports<IEstUnFichierJsCss>(aFichier ? aFichier->Inconnu() : nullptr);
  if (!fichier) return false;
  return !FControlerEspace || fichier->EstUnFichierJsCssPourEspace(FEspace);
}

}  // namespace korvo
