#include "planning/genplanning/ConstructeurPlanning.h"

#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo {

TConstructeurPlanning::TConstructeurPlanning(TBaseXiZK& ABase) : Base(ABase) {
  MatiereParDefaut = Matiere("Matière");
  if (Base.XiPonderation->NumeroPonderationParDefaut == 0)
    Base.XiPonderation->NumeroPonderationParDefaut = Base.XiPonderation->CreerArticle(TypePonderation{0, 1, 1});
  if (Base.XiTypologieCours->NumeroTypologieParDefaut == 0) {
    TypeTypologieCours t;
    Base.XiTypologieCours->InitialiserArticle(t);
    t.Nom = "Aucun";
    Base.XiTypologieCours->NumeroTypologieParDefaut = Base.XiTypologieCours->CreerArticle(t);
  }
}

uint32_t TConstructeurPlanning::Ressource(TypeGenreRessource AGenre, const std::string& ANom, TColor ACouleur,
                                          int32_t ANombreSalles, int32_t AEffectif) {
  TypeRessource r;
  Base.XiRessource->InitialiserArticleDeGenre(r, AGenre);
  r.Nom = ANom;
  r.Couleur = ACouleur;
  r.NombreSalles = ANombreSalles;
  r.EffectifSaisi = AEffectif;
  return Base.XiRessource->CreerArticle(r);
}

uint32_t TConstructeurPlanning::Lien(uint32_t ARessource1, uint32_t ARessource2) {
  TypeRelationRessources r;
  Base.XiRelationRessources->InitialiserArticle(r);
  r.GenreRessource1 = Base.XiRessource->GetGenre(ARessource1);
  r.NumeroRessource1 = ARessource1;
  r.GenreRessource2 = Base.XiRessource->GetGenre(ARessource2);
  r.NumeroRessource2 = ARessource2;
  return Base.XiRelationRessources->CreerArticle(r);
}

uint32_t TConstructeurPlanning::Partition(uint32_t AClasse, const std::string& ANom) {
  // The partition of options takes the colour the partition service gives it.
  return Base.XiPartition->CreerArticle(TypePartition{0, ANom, AClasse, ANom.empty() ? kCouleurPartitionOptions : 0});
}

uint32_t TConstructeurPlanning::Partie(uint32_t APartition, uint32_t APartie, bool ALier) {
  const uint32_t n =
      Base.XiRelationRessourcePartition->CreerArticle(TypeRelationRessourcePartition{0, APartie, APartition});
  if (ALier) Lien(Base.XiPartition->Contenu(APartition)->NumeroClasse, APartie);
  return n;
}

uint32_t TConstructeurPlanning::Eleve(const std::string& ANom, const std::string& AEmail) {
  TypeEleve e;
  Base.XiEleve->InitialiserArticle(e);
  e.Nom = ANom;
  e.Email = AEmail;
  return Base.XiEleve->CreerArticle(e);
}

uint32_t TConstructeurPlanning::Sejour(uint32_t AEleve, uint32_t ARessource, TDateTime AEntree, TDateTime ASortie) {
  return Base.XiRelationRessourceEleve->CreerArticle(
      TypeRelationRessourceEleve{0, Base.XiRessource->GetGenre(ARessource), ARessource, AEleve, AEntree, ASortie});
}

uint32_t TConstructeurPlanning::Matiere(const std::string& ALibelle) {
  TypeMatiere m;
  Base.XiMatiere->InitialiserArticle(m);
  m.Libelle = ALibelle;
  return Base.XiMatiere->CreerArticle(m);
}

uint32_t TConstructeurPlanning::Cours(TypeEtatCours AEtat, int32_t APlace, int32_t ADuree, const TypeDomaine& ADomaine,
                                      TypeParenteCours AParente, uint32_t AMatiere) {
  TypeCours c;
  Base.XiCours->InitialiserArticle(c);
  c.Etat = AEtat;
  c.Place = APlace;
  c.Duree = ADuree;
  c.DomaineCours = ADomaine;
  c.DomainePotentiel = ADomaine;
  c.ParenteCours = AParente;
  c.NumeroMatiere = AMatiere ? AMatiere : MatiereParDefaut;
  return Base.XiCours->CreerArticle(c);
}

uint32_t TConstructeurPlanning::Affecter(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ADomaine) {
  TypeRelationCours r;
  Base.XiRelationCours->InitialiserArticle(r);
  r.NumeroCours = ACours;
  r.NumeroRessource = ARessource;
  r.Genre = Base.XiRessource->GetGenre(ARessource);
  r.DomaineRelation = ADomaine;
  return Base.XiRelationCours->CreerArticle(r);
}

uint32_t TConstructeurPlanning::Parente(uint32_t APere, uint32_t AFils) {
  return Base.XiRelationParenteCours->CreerArticle(TypeRelationParenteCours{0, APere, AFils});
}

}  // namespace korvo
