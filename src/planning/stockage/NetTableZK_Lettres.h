// The stored letterheads ("ENTETE", from 10.0.0; a principal letterhead made at each load, the logos of bases below
// 11.0.0.0 turned from bitmaps into JPEG), sent letters ("LETTREENVOYEE"; below 10.0.0 no letterhead and sent by
// letter, below 9.0.0 the sending product in a cardinal), letter templates ("LETTRETYPE"; below 9.0.0 the
// visibility a students flag; the nine templates provided with the base made from the documents of "Originaux")
// and mail templates ("MAILTYPE", from 9.0.0; below 12 the accented tag names replaced). Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "bases/ConvertisseursNet.h"
#include "planning/schema/TableCP_Entete.h"
#include "planning/schema/TableCP_LettreEnvoyee.h"
#include "planning/schema/TableCP_LettreType.h"
#include "planning/schema/TableCP_MailType.h"
#include "planning/stockage/NetXiZK.h"

namespace korvo {

class IStockageEntete;

KORVO_RS(NetTableZK_Lettres, Principal, "Principal");
KORVO_RS(NetTableZK_Lettres, ProduitVesk, "Vesk");
KORVO_RS(NetTableZK_Lettres, ProduitTaviron, "Taviron");
KORVO_RS(NetTableZK_Lettres, ProduitZekora, "Zekora");
KORVO_RS(NetTableZK_Lettres, OrigineUtilisateur, "Utilisateur");
KORVO_RS(NetTableZK_Lettres, OrigineMotDePasse, "Mot de passe");
KORVO_RS(NetTableZK_Lettres, OrigineReleveAbsences, "Relevé d'absences");
KORVO_RS(NetTableZK_Lettres, OrigineAbsenteisme, "Suivi de l'absentéisme");
KORVO_RS(NetTableZK_Lettres, OrigineDemandeJustificatif, "Demande de justificatif");

inline constexpr std::string_view kConvertisseurEnteteAvant11 = "ConversionEnteteAvant11_0_0";

// The memory record with its enumerations as bytes.
struct TypeNetEnteteCP {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = OCE_Utilisateur;
  std::string Libelle;
  bool AfficherLeLogo = false;
  uint32_t TailleR = 0;
  uint32_t TailleB = 0;
  bool AfficherLeTexte = false;
  bool Proportions = false;
  bool AffichageADroite = false;
  bool AffichageCadre = false;
  std::array<std::string, NombreLignesLogo> Texte{};
  std::array<bool, NombreLignesLogo> AutorisationTexte{};
  std::array<std::string, NombrePolicesLogo> Police{};
  std::array<uint16_t, NombreLignesLogo> Height{};
  std::array<uint16_t, NombreLignesLogo> Style{};
  std::array<TColor, NombreLignesLogo> Couleur{};
  uint8_t AlignementTexte = at_Gauche;
  std::vector<uint8_t> Logo;
};
BOOST_DESCRIBE_STRUCT(TypeNetEnteteCP, (),
                      (Ident, OrigineCreation, Libelle, AfficherLeLogo, TailleR, TailleB, AfficherLeTexte, Proportions,
                       AffichageADroite, AffichageCadre, Texte, AutorisationTexte, Police, Height, Style, Couleur,
                       AlignementTexte, Logo))

// The fields of a sent letter up to its sending product (`P` its stored type).
#define KORVO_CHAMPS_LETTRE_ENVOYEE(P) \
  uint32_t Ident = 0;                  \
  int32_t _GenreDestinataire = 0;      \
  std::string NomDestinataire;         \
  uint32_t IdentDestinataire = 0;      \
  int32_t _GenreCible = 0;             \
  std::string NomCible;                \
  std::string NomClasseCible;          \
  uint32_t IdentCible = 0;             \
  int32_t _Categorie = 0;              \
  TDateTime DateEnvoi;                 \
  uint32_t IdentFichierExterne = 0;    \
  std::string LibelleLettreType;       \
  uint32_t IdentLettreType = 0;        \
  P ProduitEnvoyeur = 0;
#define KORVO_NOMS_LETTRE_ENVOYEE                                                                                   \
  Ident, _GenreDestinataire, NomDestinataire, IdentDestinataire, _GenreCible, NomCible, NomClasseCible, IdentCible, \
      _Categorie, DateEnvoi, IdentFichierExterne, LibelleLettreType, IdentLettreType, ProduitEnvoyeur
struct TypeNetLettreEnvoyeeCP {
  KORVO_CHAMPS_LETTRE_ENVOYEE(uint8_t)
  uint32_t IdentEntete = 0;
  uint8_t Media = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetLettreEnvoyeeCP, (), (KORVO_NOMS_LETTRE_ENVOYEE, IdentEntete, Media))
struct TypeNetLettreEnvoyeeAvant10_0_0 {
  KORVO_CHAMPS_LETTRE_ENVOYEE(uint8_t)
};
BOOST_DESCRIBE_STRUCT(TypeNetLettreEnvoyeeAvant10_0_0, (), (KORVO_NOMS_LETTRE_ENVOYEE))
struct TypeNetLettreEnvoyeeAvant9_0_0 {
  KORVO_CHAMPS_LETTRE_ENVOYEE(uint32_t)
};
BOOST_DESCRIBE_STRUCT(TypeNetLettreEnvoyeeAvant9_0_0, (), (KORVO_NOMS_LETTRE_ENVOYEE))
#undef KORVO_CHAMPS_LETTRE_ENVOYEE
#undef KORVO_NOMS_LETTRE_ENVOYEE

// The fields of a letter template up to its document's presence (`V` the visibility's stored type).
#define KORVO_CHAMPS_LETTRE_TYPE(V)     \
  uint32_t Ident = 0;                   \
  int32_t _OrigineCreation = 0;         \
  std::string Libelle;                  \
  int32_t _Categorie = 0;               \
  uint32_t IdentLettreTypeSuivante = 0; \
  uint32_t DelaiLettreTypeSuivante = 0; \
  uint32_t IdentFichierExterne = 0;     \
  TDateTime DateCreation;               \
  int32_t _GenreDestinataire = 0;       \
  int32_t _GenreCible = 0;              \
  bool ProposeeParDefaut = false;       \
  uint8_t ProduitsUtilisateurs = 0;     \
  V _OptionsVisibilite = 0;             \
  bool FichierPresent = false;
#define KORVO_NOMS_LETTRE_TYPE                                                                                         \
  Ident, _OrigineCreation, Libelle, _Categorie, IdentLettreTypeSuivante, DelaiLettreTypeSuivante, IdentFichierExterne, \
      DateCreation, _GenreDestinataire, _GenreCible, ProposeeParDefaut, ProduitsUtilisateurs, _OptionsVisibilite,      \
      FichierPresent
struct TypeNetLettreTypeCP {
  KORVO_CHAMPS_LETTRE_TYPE(uint32_t)
  uint32_t IdentEntete = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetLettreTypeCP, (), (KORVO_NOMS_LETTRE_TYPE, IdentEntete))
// Both older layouts have these bytes; they differ in how the visibility is read.
struct TypeNetLettreTypeAvant10_0_0 {
  KORVO_CHAMPS_LETTRE_TYPE(int32_t)
};
BOOST_DESCRIBE_STRUCT(TypeNetLettreTypeAvant10_0_0, (), (KORVO_NOMS_LETTRE_TYPE))
#undef KORVO_CHAMPS_LETTRE_TYPE
#undef KORVO_NOMS_LETTRE_TYPE

struct TypeNetMailTypeCP {
  uint32_t Ident = 0;
  int32_t _OrigineCreation = 0;
  int32_t _Categorie = 0;
  std::string Libelle;
  std::string Objet;
  std::string Texte;
  uint8_t ProduitsUtilisateurs = 0;
  uint32_t _OptionsVisibilite = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetMailTypeCP, (),
                      (Ident, _OrigineCreation, _Categorie, Libelle, Objet, Texte, ProduitsUtilisateurs,
                       _OptionsVisibilite))

// ---- Letterheads ----

class TNetEntete : public TNetXiZKType<TypeEnteteCP, TypeNetEnteteCP> {
  KORVO_CLASSE(TNetEntete, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;
  void InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) override;

 protected:
  void NetVersArticle(const TypeNetEnteteCP& net, TypeEnteteCP& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeEnteteCP& article, TypeNetEnteteCP& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetEnteteCP& net) override;
};

// The principal letterhead found, or made when none is (unless creation is forbidden), and recorded as the
// table's principal one.
class TGestionnaireArticlesInitiauxEntete : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxEntete, TGestionnaireArticlesInitiauxZK)
 public:
  using TGestionnaireArticlesInitiauxZK::TGestionnaireArticlesInitiauxZK;
  void VerifierArticlesParDefaut(bool creationInterdite) override;
};

// Bases below 11.0.0.0: once the base is read, every letterhead logo, a bitmap, becomes a JPEG of quality 90
// (through the letterhead service when the base has one). A logo that does not convert is kept as it is.
class TConvertisseurEnteteAvant11 : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  KORVO_CLASSE(TConvertisseurEnteteAvant11, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  TConvertisseurEnteteAvant11(TBaseXiZK* baseXiZK, IStockageEntete* service)
      : TObjetInterfacable(true), FBaseXiZK(baseXiZK), FService(service) {}
  [[nodiscard]] TRef<IResultat> TraiterPostLecture() override;

 private:
  TBaseXiZK* FBaseXiZK;
  IStockageEntete* FService;
};

// ---- Sent letters ----

// Sent letters in any layout: the recipient and the person the letter is about in the table of their genre
// (genres 0 to `GenreMax`).
template <class N, int32_t GenreMax>
class TNetLettreEnvoyee_Base : public TNetXiZKType<TypeLettreEnvoyeeCP, N> {
 public:
  using TNetXiZKType<TypeLettreEnvoyeeCP, N>::TNetXiZKType;

 protected:
  void NetVersArticle(const N& net, TypeLettreEnvoyeeCP& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeLettreEnvoyeeCP& article, N& net, TRef<IResultat>& erreurs) override;
};

class TNetLettreEnvoyee : public TNetLettreEnvoyee_Base<TypeNetLettreEnvoyeeCP, 5> {
  KORVO_CLASSE(TNetLettreEnvoyee, TNetXi)
 public:
  using TNetLettreEnvoyee_Base::TNetLettreEnvoyee_Base;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetLettreEnvoyeeCP& net) override;
};
class TNetLettreEnvoyeeAvant10_0_0 : public TNetLettreEnvoyee_Base<TypeNetLettreEnvoyeeAvant10_0_0, 2> {
  KORVO_CLASSE(TNetLettreEnvoyeeAvant10_0_0, TNetXi)
 public:
  using TNetLettreEnvoyee_Base::TNetLettreEnvoyee_Base;
};
class TNetLettreEnvoyeeAvant9_0_0 : public TNetLettreEnvoyee_Base<TypeNetLettreEnvoyeeAvant9_0_0, 2> {
  KORVO_CLASSE(TNetLettreEnvoyeeAvant9_0_0, TNetXi)
 public:
  using TNetLettreEnvoyee_Base::TNetLettreEnvoyee_Base;
};

// The name of a sending product in the SQL rows: "Vesk" (2), "Taviron" (3), "Zekora" (4), else empty.
std::string LibelleProduitEnvoyeur(uint8_t produit);

// ---- Letter templates ----

class TNetLettreType : public TNetXiZKType<TypeLettreTypeCP, TypeNetLettreTypeCP> {
  KORVO_CLASSE(TNetLettreType, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetLettreTypeCP& net, TypeLettreTypeCP& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeLettreTypeCP& article, TypeNetLettreTypeCP& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetLettreTypeCP& net) override;
};
// `VisibiliteEtudiants`: the layout below 9.0.0, whose visibility 1 means the students' option.
template <bool VisibiliteEtudiants>
class TNetLettreTypeAncienne : public TNetXiZKTypeAncien<TypeLettreTypeCP, TypeNetLettreTypeAvant10_0_0> {
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetLettreTypeAvant10_0_0& net, TypeLettreTypeCP& article,
                      TRef<IResultat>& erreurs) override;
};
class TNetLettreTypeAvant10_0_0 : public TNetLettreTypeAncienne<false> {
  KORVO_CLASSE(TNetLettreTypeAvant10_0_0, TNetXi)
 public:
  using TNetLettreTypeAncienne::TNetLettreTypeAncienne;
};
class TNetLettreTypeAvant9_0_0 : public TNetLettreTypeAncienne<true> {
  KORVO_CLASSE(TNetLettreTypeAvant9_0_0, TNetXi)
 public:
  using TNetLettreTypeAncienne::TNetLettreTypeAncienne;
};

// The label of a letter template's origin in the SQL rows and for the templates provided.
std::string LibelleOrigineLettreType(int32_t origine);

// One letter template provided with the base: its document's file name in "Originaux" and its attributes.
struct TLettreTypeOriginale {
  const char* Fichier;
  int32_t GenreDestinataire;
  int32_t GenreCible;
  TypeCategorieMessage Categorie;
  TypeOrigineCreationLettreType Origine;
  TypeOptionsVisibiliteMessage Options;
};
// The nine, in their order of creation.
const std::array<TLettreTypeOriginale, 9>& LettresTypeOriginales();

// The templates provided with the base: for a base built without a name, each one missing is made from its
// document in "Originaux" (a template whose document file is gone gets it again) through the letter-template
// service; every one found or made is protected. Nothing is made without that service or without the document.
class TGestionnaireArticlesInitiauxLettreType : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxLettreType, TGestionnaireArticlesInitiauxZK)
 public:
  using TGestionnaireArticlesInitiauxZK::TGestionnaireArticlesInitiauxZK;
  void VerifierArticlesParDefaut(bool creationInterdite) override;
  // The folder read (the program's "Originaux" unless set, for the tests).
  void SetRepertoire(std::filesystem::path repertoire) { FRepertoire = std::move(repertoire); }

 private:
  uint32_t AjouterLettreType(bool creationInterdite, const TLettreTypeOriginale& modele);
  std::optional<std::vector<uint8_t>> LireFichierOriginal(const std::string& nom) const;
  std::optional<std::filesystem::path> FRepertoire;
};

// ---- Mail templates ----

class TNetMailType : public TNetXiZKType<TypeMailTypeCP, TypeNetMailTypeCP> {
  KORVO_CLASSE(TNetMailType, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;
  void SetActionBalises(TActionPostLectureArticle* action) { FAction = action; }

 protected:
  void NetVersArticle(const TypeNetMailTypeCP& net, TypeMailTypeCP& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeMailTypeCP& article, TypeNetMailTypeCP& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetMailTypeCP& net) override;

 private:
  TActionPostLectureArticle* FAction = nullptr;
};

// Bases below 12: the tag names "Matière", "Période", "LibelléLong", "Durée" and "Créneau" in a template's subject
// and body are written without their accents.
class TActionRemplacementBalisesAccentuees : public TActionPostLectureArticleZK {
 public:
  using TActionPostLectureArticleZK::TActionPostLectureArticleZK;
  // The text with the tag names replaced; whether anything was.
  static bool RemplacerBalises(std::string& texte);

 protected:
  [[nodiscard]] TRef<IResultat> Executer(uint32_t numero) override;
};

struct TInstanciateurEntete {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurLettreEnvoyee {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurLettreType {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurMailType {
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo
