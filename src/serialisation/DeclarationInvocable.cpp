#include "serialisation/DeclarationInvocable.h"

namespace korvo::detail {

bool ResultatDansRegistre(const TInfoType* type) {
  switch (type->Genre) {
    case TTypeKind::tkRecord:
    case TTypeKind::tkSet:
      return type->Taille <= 4;
    case TTypeKind::tkInterface:
    case TTypeKind::tkWString:
    case TTypeKind::tkUString:
    case TTypeKind::tkDynArray:
      return false;
    default:
      return true;
  }
}

void AjouterResultat(TInfoMethodeServiceInvocable& methode, const TInfoType* type) {
  methode.FResultatDansEax = ResultatDansRegistre(type);
  auto resultat = std::make_unique<TInfoParametreServiceInvocable>();
  resultat->FNom = "Result";
  resultat->FSerialisateur = CreerSerialisateurParametre(type);
  resultat->FType = type;
  if (methode.FResultatDansEax) {
    resultat->FModes = {mpSortant};
    resultat->FOffset = 0;
  } else {
    resultat->FModes = {mpSortant, mpParReference};
    resultat->FOffset = methode.FTaillePile + 8;
    methode.FTaillePile += 4;
  }
  methode.FInfoParametres.AjouterInfoParametre(std::move(resultat));
}

int32_t AjouterParametre(TInfoMethodeServiceInvocable& methode, std::string_view nom, TRef<ISerialisateurParametre> s,
                         bool constant, bool variable, bool sortie, bool ouvert, bool flottant, int32_t taillePile,
                         const TInfoType* type) {
  auto parametre = std::make_unique<TInfoParametreServiceInvocable>();
  parametre->FNom = std::string(nom);
  parametre->FSerialisateur = std::move(s);
  parametre->FType = type;
  if (sortie)
    parametre->FModes = {mpSortant, mpParReference};
  else if (variable)
    parametre->FModes = {mpEntrant, mpSortant, mpParReference};
  else if ((constant || ouvert) && !ouvert && !flottant && parametre->TailleMemoireEx() > 4)
    parametre->FModes = {mpEntrant, mpParReference};
  else
    parametre->FModes = {mpEntrant};
  parametre->FOffset = taillePile + 8;
  taillePile += parametre->FModes.Contient(mpParReference) ? 4 : parametre->TailleSurPile();
  methode.FInfoParametres.AjouterInfoParametre(std::move(parametre));
  return taillePile;
}

TInfoMethodeServiceInvocable& AjouterMethodesIInterface(TInfoServiceInvocable& service) {
  service.AjouterMethode("QueryInterface")->FTaillePile = 12;
  service.AjouterMethode("_AddRef")->FTaillePile = 4;
  TInfoMethodeServiceInvocable& release = *service.AjouterMethode("_Release");
  release.FTaillePile = 4;
  return release;
}

}  // namespace korvo::detail
