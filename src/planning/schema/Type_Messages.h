// The value types of the letters, mails and SMS of a planning base: the category of a message, the visibility
// options of a template, the maker's products that send or use them, the media of a sent letter, the categories of
// mail templates and the kinds of people as the records hold them (an Integer) and the typed lookups take them.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace korvo {

enum TypeCategorieMessage : uint8_t { CM_MotDePasse, CM_Divers, CM_Absence, CM_Stage, CM_Absenteisme };
BOOST_DESCRIBE_ENUM(TypeCategorieMessage, CM_MotDePasse, CM_Divers, CM_Absence, CM_Stage, CM_Absenteisme)
// "Mot de passe", "Divers", "Absence", "Stage", "Absentéisme"; empty for another ordinal.
std::string LibelleCategorieMessage(int32_t ACategorie);
// The ordinal of a category; ERangeError ("Valeur hors limites") for a value outside the enumeration.
int32_t CategorieMessageVersEntier(TypeCategorieMessage ACategorie);

enum TypeOptionVisibiliteMessage : uint8_t { OVM_Etudiants, OVM_Client };
BOOST_DESCRIBE_ENUM(TypeOptionVisibiliteMessage, OVM_Etudiants, OVM_Client)
// A set of TypeOptionVisibiliteMessage, bit n for option n, as the templates hold it (a Cardinal).
using TypeOptionsVisibiliteMessage = uint32_t;
constexpr TypeOptionsVisibiliteMessage OptionVisibiliteMessage(TypeOptionVisibiliteMessage AOption) {
  return 1u << AOption;
}
// The labels of the options present, joined by ", ": "Etudiants"; OVM_Client has an empty label.
std::string LibelleOptionsVisibiliteMessage(TypeOptionsVisibiliteMessage AOptions);

// A product of the maker that sends messages, ordinals 1 to 4 (this product is 4); a set of them in one byte.
using TypeProduitMessage = uint8_t;
using TypeProduitsMessage = uint8_t;
inline constexpr TypeProduitMessage ProduitMessageZK = 4;
constexpr TypeProduitsMessage ProduitsMessage(TypeProduitMessage AProduit) {
  return static_cast<TypeProduitsMessage>(1u << AProduit);
}

// How a letterhead or a signature was made: by a user, or the principal one made by the base itself.
enum TypeOrigineCreationEntete : uint8_t { OCE_Utilisateur, OCE_Pre_Principal };
BOOST_DESCRIBE_ENUM(TypeOrigineCreationEntete, OCE_Utilisateur, OCE_Pre_Principal)

// How a letter was sent; a set of them in one byte (bit 0 paper, bit 1 e-mail).
enum TypeMediaMessage : uint8_t { MLE_Lettre, MLE_Courriel };
BOOST_DESCRIBE_ENUM(TypeMediaMessage, MLE_Lettre, MLE_Courriel)
using TypeMediaLettreEnvoyee = uint8_t;
constexpr TypeMediaLettreEnvoyee MediaLettreEnvoyee(std::initializer_list<TypeMediaMessage> AMedias) {
  TypeMediaLettreEnvoyee r = 0;
  for (TypeMediaMessage m : AMedias) r = static_cast<TypeMediaLettreEnvoyee>(r | (1u << m));
  return r;
}
// "Courrier" when AAvecLettre and the set holds MLE_Lettre; "e-mail" when AAvecCourriel and the set holds
// MLE_Courriel, joined by " et " when both apply; empty when nothing is selected.
std::string LibelleMediaLettreEnvoyee(TypeMediaLettreEnvoyee AMedias, bool AAvecLettre, bool AAvecCourriel);

enum TypeCategorieModeleMail : uint8_t { CMM_FicheCours, CMM_DemandeResa, CMM_Divers, CMM_Annulation };
BOOST_DESCRIBE_ENUM(TypeCategorieModeleMail, CMM_FicheCours, CMM_DemandeResa, CMM_Divers, CMM_Annulation)
// The ordinal of a category; ERangeError ("Valeur hors limites") for a value outside the enumeration.
int32_t CategorieModeleMailVersEntier(TypeCategorieModeleMail ACategorie);
// "Fiche Cours", "Demande Réservation", "Divers", "Annulation de cours"; empty for another ordinal.
std::string LibelleCategorieModeleMail(int32_t ACategorie);

// How a mail template was created: by a user.
enum TypeOrigineCreationMailType : uint8_t { OCMT_Utilisateur };
BOOST_DESCRIBE_ENUM(TypeOrigineCreationMailType, OCMT_Utilisateur)

}  // namespace korvo
