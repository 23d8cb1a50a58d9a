#include "CommunProduits/InfosDynamiques/MenusInfosDynamiques.h"

#include <memory>
#include <utility>

#include "CommunProduits/InfosDynamiques/InfosDynamiques.h"
#include "CommunProduits/InfosDynamiques/WSDLInfosDynamiques.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenementsHTML.h"

namespace korvo {

bool OuvrirUrlInfosDynamiques(std::string_view AUrl) {
  TypeAdresseHttp adresse;
  if (!AnalyserAdresseHttp(AUrl, adresse)) return false;
  TJournalEvenementsHTML::OuvrirDocument(std::string(AUrl));
  return true;
}

int32_t DetruireMenusDyn(IMenuDynamique& AMenuPere) {
  int32_t n = 0;
  for (int32_t i = AMenuPere.NombreEntrees() - 1; i >= 0; --i)
    if (AMenuPere.EstDynamique(i)) {
      AMenuPere.Supprimer(i);
      ++n;
    }
  return n;
}

void AjouterMenuDynamique(const TMenusRSS& AMenus, IMenuDynamique& AMenuPere, TypeEnsCibleInfosDyn ACibles,
                          int32_t APosition) {
  for (const auto& m : AMenus.Items()) {
    if (!CorrespondACible(m->FCibles, ACibles)) continue;
    TypeEntreeMenuDynamique entree;
    entree.Caption = m->FCaption;
    if (m->FMenus) {
      if (m->FMenus->CompterMenusPourCible(ACibles) == 0) continue;
      IMenuDynamique& sousMenu = AMenuPere.Inserer(APosition, entree);
      AjouterMenuDynamique(*m->FMenus, sousMenu, ACibles, -1);
    } else {
      entree.URL = m->FURL;
      entree.OnClick = [url = m->FURL] { OuvrirUrlInfosDynamiques(url); };
      AMenuPere.Inserer(APosition, entree);
    }
    if (APosition >= 0) ++APosition;
  }
}

void ConstruireMenusStd(const std::string& ANomFichierCache, TypeEnsCibleInfosDyn ACibles, IMenuDynamique& AMenuPere,
                        std::function<void()> AOnClickNews, int32_t APosition) {
  try {
    // The position less the dynamic entries removed before it.
    int32_t n = 0;
    for (int32_t i = 0; i < APosition && i < AMenuPere.NombreEntrees(); ++i)
      if (AMenuPere.EstDynamique(i)) ++n;
    DetruireMenusDyn(AMenuPere);
    TInfosDynamiques infos(ANomFichierCache);
    std::unique_ptr<TDocumentXml> cache;
    infos.GetXMLCache(cache, true);
    infos.ChargerDepuisCache(*cache, TInfosDynamiques::ChargerMessages | TInfosDynamiques::ChargerMenus);
    TypeEntreeMenuDynamique news;
    news.Caption = LireChaine(MenusInfosDynamiques_RS_VoirInformations);
    news.OnClick = std::move(AOnClickNews);
    news.Actif = infos.Messages().CompterMessagesPourCible(ACibles) > 0;
    const int32_t position = APosition < 0 ? -1 : APosition - n;
    AMenuPere.Inserer(position, news);
    if (infos.Menus().CompterMenusPourCible(ACibles) > 0)
      AjouterMenuDynamique(infos.Menus(), AMenuPere, ACibles, position < 0 ? -1 : position + 1);
  } catch (...) {
  }
}

}  // namespace korvo
