#include "CommunProduits/InfosDynamiques/ClassesInternesInfosDynamiques.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

std::optional<std::string> TexteEnfant(const TNoeudXml& ANoeud, std::string_view AChemin) {
  TNoeudXml n = ANoeud.SelectionnerUn(AChemin);
  if (!n) return std::nullopt;
  return n.Texte();
}

bool EgalSansCasse(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto bas = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
           return bas(x) == bas(y);
         });
}

}  // namespace

bool ConvertStrToEnsCibleInfosDyn(std::string_view AStrValue, TypeEnsCibleInfosDyn& ACible) {
  static constexpr std::pair<std::string_view, TypeCibleInfosDyn> Mots[] = {
      {"tous", TypeCibleInfosDyn::CID_Tous},
      {"prof", TypeCibleInfosDyn::CID_Professeur},
      {"admin", TypeCibleInfosDyn::CID_Administrateur},
      {"spr", TypeCibleInfosDyn::CID_SPR},
      {"consultant", TypeCibleInfosDyn::CID_Consultant},
      {"autre", TypeCibleInfosDyn::CID_Autre}};
  ACible = 0;
  size_t debut = 0;
  for (;;) {
    const size_t fin = AStrValue.find(',', debut);
    const std::string_view mot = AStrValue.substr(debut, fin == std::string_view::npos ? fin : fin - debut);
    for (const auto& [texte, cible] : Mots)
      if (EgalSansCasse(mot, texte)) ACible |= EnsCible(cible);
    if (fin == std::string_view::npos) break;
    debut = fin + 1;
  }
  return ACible != 0;
}

void TFeuilleDeStyle::LoadFromXML(const TNoeudXml& ANoeud) {
  FVersion = ANoeud.Attribut("version").value_or("");
  FHTML = ANoeud.Texte();
}

void TMessageRSS::LoadFromXML(const TNoeudXml& ANoeud) {
  auto guid = TexteEnfant(ANoeud, "guid");
  auto description = TexteEnfant(ANoeud, "description");
  auto cible = TexteEnfant(ANoeud, "target");
  TypeEnsCibleInfosDyn cibles = 0;
  if (!guid || !description || !cible || !ConvertStrToEnsCibleInfosDyn(*cible, cibles))
    throw Exception(ClassesInternesInfosDynamiques_RS_MessageInsuffisant);
  FGUID = std::move(*guid);
  FHTML = std::move(*description);
  FCategorie = TexteEnfant(ANoeud, "category").value_or("");
  FPriorite = 0;
  if (auto priorite = TexteEnfant(ANoeud, "priority")) {
    int32_t v = 0;
    const char* fin = priorite->data() + priorite->size();
    auto r = std::from_chars(priorite->data(), fin, v);
    if (r.ec == std::errc() && r.ptr == fin) FPriorite = v;
  }
  FCibles = cibles;
}

void TMessagesRSS::LoadFromXML(const TNoeudXml& ANoeud, std::vector<std::string>* AListeIdentifiantMessage) {
  for (const TNoeudXml& item : ANoeud.Selectionner("item")) {
    auto message = std::make_unique<TMessageRSS>();
    try {
      message->LoadFromXML(item);
    } catch (const Exception&) {
      continue;
    }
    if (AListeIdentifiantMessage) AListeIdentifiantMessage->push_back(message->FGUID);
    FItems.push_back(std::move(message));
  }
}

int32_t TMessagesRSS::CompterMessagesPourCible(TypeEnsCibleInfosDyn A) const {
  return static_cast<int32_t>(
      std::count_if(FItems.begin(), FItems.end(), [A](const auto& m) { return CorrespondACible(m->FCibles, A); }));
}

TMenuRSS::TMenuRSS() = default;
TMenuRSS::~TMenuRSS() = default;

void TMenuRSS::LoadFromXML(const TNoeudXml& ANoeud, int32_t AProfondeur) {
  auto titre = TexteEnfant(ANoeud, "title");
  if (!titre) throw Exception(ClassesInternesInfosDynamiques_RS_MenuInsuffisant);
  if (TNoeudXml sousMenus = ANoeud.SelectionnerUn("menus")) {
    if (AProfondeur + 1 >= TMenusRSS::ProfondeurMaximum)
      throw Exception(ClassesInternesInfosDynamiques_RS_MenuInsuffisant);
    auto menus = std::make_unique<TMenusRSS>();
    menus->LoadFromXML(sousMenus, AProfondeur + 1);
    FCaption = std::move(*titre);
    FCibles = EnsToutesCibles;
    FMenus = std::move(menus);
    return;
  }
  auto lien = TexteEnfant(ANoeud, "link");
  if (!lien) throw Exception(ClassesInternesInfosDynamiques_RS_MenuInsuffisant);
  TypeEnsCibleInfosDyn cibles = 0;
  auto cible = TexteEnfant(ANoeud, "target");
  if (!cible || !ConvertStrToEnsCibleInfosDyn(*cible, cibles)) cibles = EnsToutesCibles;
  FCaption = std::move(*titre);
  FURL = std::move(*lien);
  FCibles = cibles;
}

void TMenusRSS::LoadFromXML(const TNoeudXml& ANoeud, int32_t AProfondeur) {
  for (const TNoeudXml& noeud : ANoeud.Selectionner("menu")) {
    auto menu = std::make_unique<TMenuRSS>();
    try {
      menu->LoadFromXML(noeud, AProfondeur);
    } catch (const Exception&) {
      continue;
    }
    FItems.push_back(std::move(menu));
  }
}

int32_t TMenusRSS::CompterMenusPourCible(TypeEnsCibleInfosDyn A) const {
  int32_t n = 0;
  for (const auto& m : FItems) {
    if (CorrespondACible(m->FCibles, A)) ++n;
    if (m->FMenus) n += m->FMenus->CompterMenusPourCible(A);
  }
  return n;
}

bool TUserMessagesLus::EstMessageNonLu(std::string_view AIdentifiantMessage) const {
  return std::find(FIdentifiants.begin(), FIdentifiants.end(), AIdentifiantMessage) == FIdentifiants.end();
}

void TUserMessagesLus::ModifierXML(TDocumentXml& AXMLDocument,
                                   const std::vector<std::string>& AListeIdentifiantMessageNouveauxLus) const {
  // The login's text form is hexadecimal: nothing in it can change the expression.
  TNoeudXml user =
      AXMLDocument.Noeud().SelectionnerUn(Format("/cache_infosdyn/users/user[@login='%s']", {FLogin.VersChaine()}));
  if (!user) return;
  for (const std::string& id : AListeIdentifiantMessageNouveauxLus) {
    TNoeudXml item = user.AjouterEnfant(AXMLDocument.CreerElement("item_guid"));
    item.SetTexte(id);
  }
}

void TUsersMessagesLus::LoadFromXML(const TNoeudXml& ANoeud, const std::vector<std::string>* AListe) {
  for (const TNoeudXml& noeud : ANoeud.Selectionner("user")) {
    try {
      auto user = std::make_unique<TUserMessagesLus>();
      if (!user->FLogin.DepuisChaine(noeud.Attribut("login").value_or(""))) continue;
      for (const TNoeudXml& item : noeud.Selectionner("item_guid")) {
        std::string id = item.Texte();
        if (id.empty()) continue;
        if (AListe && std::find(AListe->begin(), AListe->end(), id) == AListe->end()) continue;
        user->FIdentifiants.push_back(std::move(id));
      }
      TypeLoginChiffre login = user->FLogin;
      Affecter(login, std::move(user));
    } catch (const Exception&) {
    }
  }
}

namespace {
void EcrireUser(TDocumentXml& ADocument, TNoeudXml AUsers, const TUserMessagesLus& AUser) {
  TNoeudXml user = AUsers.AjouterEnfant(ADocument.CreerElement("user"));
  user.SetAttribut("login", AUser.FLogin.VersChaine());
  for (const std::string& id : AUser.FIdentifiants)
    user.AjouterEnfant(ADocument.CreerElement("item_guid")).SetTexte(id);
}
}  // namespace

void TUsersMessagesLus::EcrireXML(TNoeudXml ANoeudPere) const {
  TDocumentXml& document = *ANoeudPere.Document();
  TNoeudXml users = ANoeudPere.AjouterEnfant(document.CreerElement("users"));
  for (const auto& [login, user] : Elements()) EcrireUser(document, users, *user);
}

void TUsersMessagesLus::AjouterUser(TDocumentXml& AXMLDocument, const TUserMessagesLus& AUser) {
  TNoeudXml users = AXMLDocument.Noeud().SelectionnerUn("/cache_infosdyn/users");
  if (!users) return;
  EcrireUser(AXMLDocument, users, AUser);
}

}  // namespace korvo
