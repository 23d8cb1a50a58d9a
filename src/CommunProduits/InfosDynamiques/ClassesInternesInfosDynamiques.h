// The parsed news feed: the stylesheet, the messages and the menu entries with their audiences, and the read marks
// of every user, read from and written to the cache document. The feed is outside input: missing parts drop the
// item, nested menus stop at a fixed depth. Main thread or a worker's own objects: nothing here is shared.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/InfosDynamiques/AssociationLoginHexaObjet.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "bases/Utilisateurs/LoginChiffre.h"

namespace korvo {

KORVO_RS(ClassesInternesInfosDynamiques, MessageInsuffisant,
         "Données insuffisantes pour afficher le message correctement");
KORVO_RS(ClassesInternesInfosDynamiques, MenuInsuffisant, "Données insuffisantes pour afficher le menu correctement");

enum class TypeCibleInfosDyn : uint8_t {
  CID_Tous,
  CID_Professeur,
  CID_Administrateur,
  CID_SPR,
  CID_Consultant,
  CID_Autre
};
// A set of audiences: bit n for the value n.
using TypeEnsCibleInfosDyn = uint8_t;
constexpr TypeEnsCibleInfosDyn EnsCible(TypeCibleInfosDyn ACible) {
  return static_cast<TypeEnsCibleInfosDyn>(1u << static_cast<unsigned>(ACible));
}
inline constexpr TypeEnsCibleInfosDyn EnsToutesCibles = 0x3F;
// The entry's audiences meet A or "everyone".
constexpr bool CorrespondACible(TypeEnsCibleInfosDyn AEntree, TypeEnsCibleInfosDyn A) {
  return (AEntree & (A | EnsCible(TypeCibleInfosDyn::CID_Tous))) != 0;
}

// Words split at commas only (blanks stay in the words), compared without case: "tous", "prof", "admin", "spr",
// "consultant", "autre"; other words ignored. True when the set is not empty.
bool ConvertStrToEnsCibleInfosDyn(std::string_view AStrValue, TypeEnsCibleInfosDyn& ACible);

class TFeuilleDeStyle {
 public:
  std::string FVersion;
  std::string FHTML;
  void LoadFromXML(const TNoeudXml& ANoeud);
};

class TMessageRSS {
 public:
  TypeEnsCibleInfosDyn FCibles = 0;
  std::string FHTML;
  int32_t FPriorite = 0;
  std::string FCategorie;
  std::string FGUID;
  // Raises "Données insuffisantes..." without guid, description or a known audience.
  void LoadFromXML(const TNoeudXml& ANoeud);
};

class TMessagesRSS {
 public:
  // Each valid "item" child in order; the identifiers are appended to AListeIdentifiantMessage when given.
  void LoadFromXML(const TNoeudXml& ANoeud, std::vector<std::string>* AListeIdentifiantMessage = nullptr);
  int32_t CompterMessagesPourCible(TypeEnsCibleInfosDyn A) const;
  const std::vector<std::unique_ptr<TMessageRSS>>& Items() const { return FItems; }
  size_t Count() const { return FItems.size(); }
  void Clear() { FItems.clear(); }

 private:
  std::vector<std::unique_ptr<TMessageRSS>> FItems;
};

class TMenusRSS;

class TMenuRSS {
 public:
  TMenuRSS();
  ~TMenuRSS();
  TypeEnsCibleInfosDyn FCibles = 0;
  std::string FCaption;
  std::string FURL;
  std::unique_ptr<TMenusRSS> FMenus;  // a sub-menu's entries, else null
  // Raises "Données insuffisantes..." without a title, or without a link and sub-menus; AProfondeur counts the
  // enclosing menus.
  void LoadFromXML(const TNoeudXml& ANoeud, int32_t AProfondeur = 0);
};

class TMenusRSS {
 public:
  // Sub-menus deeper than this are dropped.
  static constexpr int32_t ProfondeurMaximum = 8;
  void LoadFromXML(const TNoeudXml& ANoeud, int32_t AProfondeur = 0);
  // Matching entries, plus the count of every entry's sub-menus whether or not the entry matches.
  int32_t CompterMenusPourCible(TypeEnsCibleInfosDyn A) const;
  const std::vector<std::unique_ptr<TMenuRSS>>& Items() const { return FItems; }
  size_t Count() const { return FItems.size(); }
  void Clear() { FItems.clear(); }

 private:
  std::vector<std::unique_ptr<TMenuRSS>> FItems;
};

class TUserMessagesLus {
 public:
  TypeLoginChiffre FLogin;
  std::vector<std::string> FIdentifiants;  // in reading order
  bool EstMessageNonLu(std::string_view AIdentifiantMessage) const;
  // Appends one "item_guid" per identifier to this user's element of the cache.
  void ModifierXML(TDocumentXml& AXMLDocument,
                   const std::vector<std::string>& AListeIdentifiantMessageNouveauxLus) const;
};

class TUsersMessagesLus : public TDictLoginChiffre<TUserMessagesLus> {
 public:
  TUserMessagesLus* GetUserMessagesLus(const TypeLoginChiffre& ALogin) const { return Chercher(ALogin); }
  // Each "user" child; only identifiers of AListe are kept when it is given; a failing user is dropped.
  void LoadFromXML(const TNoeudXml& ANoeud, const std::vector<std::string>* AListe = nullptr);
  // Appends "users" to the parent with every user.
  void EcrireXML(TNoeudXml ANoeudPere) const;
  // Appends a complete "user" element under "/cache_infosdyn/users".
  static void AjouterUser(TDocumentXml& AXMLDocument, const TUserMessagesLus& AUser);
};

}  // namespace korvo
