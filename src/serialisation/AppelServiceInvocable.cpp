#include "AppelServiceInvocable.h"

namespace korvo {

TAppelServiceInvocable::TAppelServiceInvocable(const TInfoMethodeServiceInvocable& methode) : FMethode(methode) {
  try {
    for (int32_t i = 0; i < methode.GetNombreParametres(); ++i) {
      FConteneurs.push_back(methode.GetIEmeInfoParametre(i)->CreerConteneurEx());
      FPile.push_back(FConteneurs.back()->FAdresseValeur);
    }
  } catch (...) {
    for (size_t i = 0; i < FConteneurs.size(); ++i)
      methode.GetIEmeInfoParametre(static_cast<int32_t>(i))->DetruireConteneurEx(FConteneurs[i], true);
    throw;
  }
}

TAppelServiceInvocable::~TAppelServiceInvocable() {
  for (size_t i = 0; i < FConteneurs.size(); ++i)
    FMethode.GetIEmeInfoParametre(static_cast<int32_t>(i))->DetruireConteneurEx(FConteneurs[i], true);
}

void TAppelServiceInvocable::CapturerEntrees(TypePile pile) {
  for (size_t i = 0; i < FConteneurs.size(); ++i) {
    const TInfoParametreServiceInvocable* p = FMethode.GetIEmeInfoParametre(static_cast<int32_t>(i));
    if (p->FModes.Contient(mpEntrant))
      p->CopierMemoireEx(TInfoParametreServiceInvocable::GetAdresseValeurSurPile(pile, static_cast<int32_t>(i)),
                         FConteneurs[i]->FAdresseValeur, false);
  }
}

void TAppelServiceInvocable::EcrireEntrees(IFormatter* formateur) {
  for (size_t i = 0; i < FConteneurs.size(); ++i) {
    const TInfoParametreServiceInvocable* p = FMethode.GetIEmeInfoParametre(static_cast<int32_t>(i));
    if (p->FModes.Contient(mpEntrant)) p->ConteneurVersFormateurEx(FConteneurs[i], formateur, false);
  }
}

void TAppelServiceInvocable::LireEntrees(IFormatter* formateur) {
  for (size_t i = 0; i < FConteneurs.size(); ++i) {
    const TInfoParametreServiceInvocable* p = FMethode.GetIEmeInfoParametre(static_cast<int32_t>(i));
    if (p->FModes.Contient(mpEntrant)) p->FormateurVersConteneurEx(FConteneurs[i], formateur, false);
  }
}

void TAppelServiceInvocable::EcrireSorties(IFormatter* formateur) {
  for (size_t i = 0; i < FConteneurs.size(); ++i) {
    const TInfoParametreServiceInvocable* p = FMethode.GetIEmeInfoParametre(static_cast<int32_t>(i));
    if (p->FModes.Contient(mpSortant)) p->ConteneurVersFormateurEx(FConteneurs[i], formateur, p->RetourSurPlace());
  }
}

void TAppelServiceInvocable::LireSorties(IFormatter* formateur) {
  for (size_t i = 0; i < FConteneurs.size(); ++i) {
    const TInfoParametreServiceInvocable* p = FMethode.GetIEmeInfoParametre(static_cast<int32_t>(i));
    if (p->FModes.Contient(mpSortant)) p->FormateurVersConteneurEx(FConteneurs[i], formateur, p->RetourSurPlace());
  }
}

void TAppelServiceInvocable::RestituerSorties(TypePile pile) {
  for (size_t i = 0; i < FConteneurs.size(); ++i) {
    const TInfoParametreServiceInvocable* p = FMethode.GetIEmeInfoParametre(static_cast<int32_t>(i));
    if (p->FModes.Contient(mpSortant) && !p->RetourSurPlace())
      p->CopierMemoireEx(FConteneurs[i]->FAdresseValeur,
                         TInfoParametreServiceInvocable::GetAdresseValeurSurPile(pile, static_cast<int32_t>(i)), true);
  }
}

}  // namespace korvo
