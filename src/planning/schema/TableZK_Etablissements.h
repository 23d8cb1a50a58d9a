// The establishments of the school (one of them the main establishment, which cannot be deleted) and their kinds;
// the display panels, the course information each shows in its order, and the resources whose courses it shows.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

// How an establishment came into the base.
enum TypeOrigineConstruction : uint8_t { OC_NouvelleBase, OC_AUTRE };
BOOST_DESCRIBE_ENUM(TypeOrigineConstruction, OC_NouvelleBase, OC_AUTRE)

// One kind of information that a panel shows for a course.
enum TypeGenreAffichePanneau : uint8_t {
  gap_Salle,
  gap_SalleCode,
  gap_SalleNom,
  gap_Matiere,
  gap_MatiereCouleur,
  gap_MatiereCode,
  gap_MatiereLibelle,
  gap_EnseignantNom,
  gap_EnseignantPrenom,
  gap_EnseignantCivilite,
  gap_Public,
  gap_PublicCouleur,
  gap_PublicCode,
  gap_PublicNom,
  gap_PublicPromotion,
  gap_Site,
  gap_Type
};
BOOST_DESCRIBE_ENUM(TypeGenreAffichePanneau, gap_Salle, gap_SalleCode, gap_SalleNom, gap_Matiere, gap_MatiereCouleur,
                    gap_MatiereCode, gap_MatiereLibelle, gap_EnseignantNom, gap_EnseignantPrenom,
                    gap_EnseignantCivilite, gap_Public, gap_PublicCouleur, gap_PublicCode, gap_PublicNom,
                    gap_PublicPromotion, gap_Site, gap_Type)

// The colour theme of a panel.
enum TypeTheme : uint8_t {
  Personnalise,
  Souris,
  Ardoise,
  Tomette,
  Olive,
  Caramel,
  Iris,
  Menthe,
  Givre,
  Violette,
  Chocolat,
  Noisette,
  Amande,
  Bonbon,
  Mauve,
  Bleuet,
  Mandarine,
  Prairie,
  Fraise,
  Chamois,
  Banquise,
  Azur
};
BOOST_DESCRIBE_ENUM(TypeTheme, Personnalise, Souris, Ardoise, Tomette, Olive, Caramel, Iris, Menthe, Givre, Violette,
                    Chocolat, Noisette, Amande, Bonbon, Mauve, Bleuet, Mandarine, Prairie, Fraise, Chamois, Banquise,
                    Azur)

enum TypeJeuxCouleurPolice : uint8_t { jcp_TexteFonceFondClair, jcp_TexteClairFondFonce };
BOOST_DESCRIBE_ENUM(TypeJeuxCouleurPolice, jcp_TexteFonceFondClair, jcp_TexteClairFondFonce)

// Held courses and cancelled courses; a set of them in one byte (bit n for value n).
enum TypeNatureCours : uint8_t { nc_Cours, nc_CoursAnnule };
BOOST_DESCRIBE_ENUM(TypeNatureCours, nc_Cours, nc_CoursAnnule)
using TypeEnsembleNatureCours = uint8_t;

// "NouvelleBase", "Autre"; another value leaves the text as it was.
void LibelleOrigineConstruction(uint8_t AOrigine, std::string& ATexte);
// "Principal" for rank 0, "Secondaire" for rank 1; another rank leaves the text as it was.
void LibelleRangEtablissement(uint32_t ARang, std::string& ATexte);

struct TypeGenreEtablissement {
  uint32_t Ident = 0;
  std::string Libelle;
  friend bool operator==(const TypeGenreEtablissement&, const TypeGenreEtablissement&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeGenreEtablissement, (), (Ident, Libelle))

struct TypeEtablissement {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t RangEtablissement = 0;  // 0 the main establishment, 1 a secondary one
  std::string Adresse;
  uint32_t NumeroGenreEtablissement = 0;
  std::string NumeroRNE;  // national establishment number
  std::string CP;
  std::string Ville;
  std::string TelSecretariat;
  std::string Fax;
  bool Sensible = false;
  TypeOrigineConstruction OrigineConstruction = OC_NouvelleBase;
  std::string CheminExportationTaviron;
  std::string NumeroHebergement;
  friend bool operator==(const TypeEtablissement&, const TypeEtablissement&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeEtablissement, (),
                      (Ident, Nom, RangEtablissement, Adresse, NumeroGenreEtablissement, NumeroRNE, CP, Ville,
                       TelSecretariat, Fax, Sensible, OrigineConstruction, CheminExportationTaviron, NumeroHebergement))

struct TypePanneauLumineux {
  uint32_t Ident = 0;
  std::string Nom;
  int32_t NombreHeureAffiche = 0;  // how far ahead, in places of the time grid
  int32_t IntervalleDefilement = 0;
  TypeEnsembleNatureCours NaturedesCours = 0;
  uint32_t Proprietaire = 0;  // user copy
  std::string NomEtablissement;
  std::string NomPage;  // page title, with tags
  TypeTheme Theme = Personnalise;
  TypeJeuxCouleurPolice JeuxPolice = jcp_TexteFonceFondClair;
  int32_t CoefPolice = 0;  // percent
  bool MemoAffiche = false;
  bool EstPublie = false;
  friend bool operator==(const TypePanneauLumineux&, const TypePanneauLumineux&) = default;
};
BOOST_DESCRIBE_STRUCT(TypePanneauLumineux, (),
                      (Ident, Nom, NombreHeureAffiche, IntervalleDefilement, NaturedesCours, Proprietaire,
                       NomEtablissement, NomPage, Theme, JeuxPolice, CoefPolice, MemoAffiche, EstPublie))

struct TypeInfoAfficheePanneauLumineux {
  uint32_t Ident = 0;
  uint32_t NumeroPanneauLumineux = 0;
  TypeGenreAffichePanneau GenreAffiche = gap_Salle;
  int32_t OrdreNiveau1 = 0;
  int32_t OrdreNiveau2 = 0;
  bool Visible = false;
  friend bool operator==(const TypeInfoAfficheePanneauLumineux&, const TypeInfoAfficheePanneauLumineux&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeInfoAfficheePanneauLumineux, (),
                      (Ident, NumeroPanneauLumineux, GenreAffiche, OrdreNiveau1, OrdreNiveau2, Visible))

struct TypeRelationPanneauLumineuxRessource {
  uint32_t Ident = 0;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroPanneauLumineux = 0;
  friend bool operator==(const TypeRelationPanneauLumineuxRessource&,
                         const TypeRelationPanneauLumineuxRessource&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationPanneauLumineuxRessource, (), (Ident, NumeroRessource, NumeroPanneauLumineux))

class TParametresTemps;
class TXiCopieUtilisateur;
class TXiRessource;

class TXiGenreEtablissement : public TXiClientServeur<TypeGenreEtablissement> {
  KORVO_CLASSE(TXiGenreEtablissement, TXiClientServeur<TypeGenreEtablissement>)
 public:
  TXiGenreEtablissement();
  ~TXiGenreEtablissement() override;
  void ApresConstruction() override;
  // Only when no establishment refers to it.
  bool EstSupprimable(uint32_t ANumero) override;
  TIndex* IndexLibelle = nullptr;  // unique
};

class TXiEtablissement_Base : public TXiClientServeur<TypeEtablissement> {
  KORVO_CLASSE(TXiEtablissement_Base, TXiClientServeur<TypeEtablissement>)
 public:
  explicit TXiEtablissement_Base(TXiGenreEtablissement* AXiGenreEtablissement);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiGenreEtablissement* XiGenreEtablissement = nullptr;
  TIndex* IndexRang = nullptr;
  TIndex* IndexNumeroRNE = nullptr;  // unique
  TIndex* IndexGenre = nullptr;
};

class TXiEtablissement : public TXiEtablissement_Base {
  KORVO_CLASSE(TXiEtablissement, TXiEtablissement_Base)
 public:
  using TXiEtablissement_Base::TXiEtablissement_Base;
  ~TXiEtablissement() override;
  // Rank 0, the default name, a new base's establishment.
  void InitialiserArticle(TypeEtablissement& article) override;
  // Every establishment but the main one.
  bool EstSupprimable(uint32_t ANumero) override;
  // No establishment is the main one afterwards.
  void Vider() override;
  std::vector<uint32_t> ChercherParNumeroGenreEtablissement(uint32_t AGenre);
  static std::string NomParDefaut();

  // The main establishment (set by the stored base's default rows); 0 when none.
  uint32_t NumeroEtablissementPrincipal = 0;
};

class TXiPanneauLumineux_Base : public TXiClientServeur<TypePanneauLumineux> {
  KORVO_CLASSE(TXiPanneauLumineux_Base, TXiClientServeur<TypePanneauLumineux>)
 public:
  TXiPanneauLumineux_Base(TParametresTemps* AParametresTemps, TXiCopieUtilisateur* AXiCopieUtilisateur);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TParametresTemps* ParametresTemps = nullptr;
  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TIndex* IndexNom = nullptr;  // unique
  TIndex* IndexProprietaire = nullptr;
};

class TXiPanneauLumineux : public TXiPanneauLumineux_Base {
  KORVO_CLASSE(TXiPanneauLumineux, TXiPanneauLumineux_Base)
 public:
  using TXiPanneauLumineux_Base::TXiPanneauLumineux_Base;
  ~TXiPanneauLumineux() override;
  // Three hours of the grid ahead, scrolling every 120, held courses, the connected user's copy as owner, the date
  // and time tags as page title, theme Souris, light text on dark, 100 %, published.
  void InitialiserArticle(TypePanneauLumineux& article) override;
};

class TXiInfoAfficheePanneauLumineux_Base : public TXiClientServeur<TypeInfoAfficheePanneauLumineux> {
  KORVO_CLASSE(TXiInfoAfficheePanneauLumineux_Base, TXiClientServeur<TypeInfoAfficheePanneauLumineux>)
 public:
  explicit TXiInfoAfficheePanneauLumineux_Base(TXiPanneauLumineux* AXiPanneauLumineux);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiPanneauLumineux* XiPanneauLumineux = nullptr;
  TIndex* IndexPanneauGenre = nullptr;   // unique
  TIndex* IndexPanneauOrdres = nullptr;  // unique
};

class TXiInfoAfficheePanneauLumineux : public TXiInfoAfficheePanneauLumineux_Base {
  KORVO_CLASSE(TXiInfoAfficheePanneauLumineux, TXiInfoAfficheePanneauLumineux_Base)
 public:
  using TXiInfoAfficheePanneauLumineux_Base::TXiInfoAfficheePanneauLumineux_Base;
  ~TXiInfoAfficheePanneauLumineux() override;
  uint32_t ChercherNumero(uint32_t APanneau, TypeGenreAffichePanneau AGenre);
  // By OrdreNiveau1, then OrdreNiveau2.
  std::vector<uint32_t> ChercherParNumeroPanneauLumineux(uint32_t APanneau);
  // By OrdreNiveau2.
  std::vector<uint32_t> ChercherParPanneauEtOrdreNiveau1(uint32_t APanneau, int32_t AOrdreNiveau1);
};

class TXiRelationPanneauLumineuxRessource_Base : public TXiClientServeur<TypeRelationPanneauLumineuxRessource> {
  KORVO_CLASSE(TXiRelationPanneauLumineuxRessource_Base, TXiClientServeur<TypeRelationPanneauLumineuxRessource>)
 public:
  TXiRelationPanneauLumineuxRessource_Base(TXiPanneauLumineux* AXiPanneauLumineux, TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiPanneauLumineux* XiPanneauLumineux = nullptr;
  TXiRessource* XiRessource = nullptr;
  TIndex* IndexPanneauRessource = nullptr;  // unique
  TIndex* IndexRessource = nullptr;
};

class TXiRelationPanneauLumineuxRessource : public TXiRelationPanneauLumineuxRessource_Base {
  KORVO_CLASSE(TXiRelationPanneauLumineuxRessource, TXiRelationPanneauLumineuxRessource_Base)
 public:
  using TXiRelationPanneauLumineuxRessource_Base::TXiRelationPanneauLumineuxRessource_Base;
  ~TXiRelationPanneauLumineuxRessource() override;
  uint32_t ChercherNumero(uint32_t APanneau, uint32_t ARessource);
  std::vector<uint32_t> ChercherParNumeroPanneauLumineux(uint32_t APanneau);
};

}  // namespace korvo
