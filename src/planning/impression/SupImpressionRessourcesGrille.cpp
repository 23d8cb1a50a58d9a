#include "planning/impression/SupImpressionRessourcesGrille.h"

#include <algorithm>
#include <map>

#include "planning/evaluation/CacheLiens.h"
#include "planning/evaluation/ParcoursRessources.h"
#include "planning/impression/SupImpressionUtilCommun.h"
#include "planning/placement/TableauIndices.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesAnnulationCours.h"
#include "planning/requetes/RequetesClasses.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"
#include "serialisation/Valeurs/SupJour.h"

namespace korvo {

namespace {

bool Avec(TypeOptionsFiltreCours AFiltre, TypeOptionFiltreCours AOption) {
  return (AFiltre >> static_cast<uint32_t>(AOption) & 1u) != 0;
}

TypeOptionsFiltreCours Plus(TypeOptionsFiltreCours AFiltre, TypeOptionFiltreCours AOption) {
  return AFiltre | (1u << static_cast<uint32_t>(AOption));
}

const TRequetesRessourcesGrille& RequetesOuBase(const TRequetesRessourcesGrille* ARequetes) {
  static const TRequetesRessourcesGrille base;
  return ARequetes ? *ARequetes : base;
}

// The two cursors the grids move, put back whatever way the routine ends.
struct TCurseursGrille {
  explicit TCurseursGrille(TBaseXiZK& ABase) : Ressource(ABase.XiRessource), Relation(ABase.XiRelationRessources) {}
  TCurseurSauve<TypeRessource> Ressource;
  TCurseurSauve<TypeRelationRessources> Relation;
};

void AjouterTous(TTableauIndices& AListe, const std::vector<uint32_t>& ARessources) {
  for (uint32_t r : ARessources) AListe.Ajouter(r);
}

void Trier(TTableauIndices& AListe) {
  TCardinalDynArray numeros = AListe.VersTableau();
  std::sort(numeros.begin(), numeros.end());
  AListe.Vider();
  for (uint32_t n : numeros) AListe.Ajouter(n);
}

std::unique_ptr<TTableauIndices> Copie(const TTableauIndices& AListe) {
  auto copie = std::make_unique<TTableauIndices>();
  copie->CopierDepuis(AListe);
  return copie;
}

// The useful resources of the current resource, with the class widening when asked.
void Rassembler(TBaseXiZK& ABase, TTableauIndices& AListe, TypeOptionsFiltreCours AFiltre, bool AElargirClasses,
                const TRequetesRessourcesGrille& ARequetes) {
  const uint32_t r = ABase.XiRessource->Curseur()->NumeroCourant();
  if (AElargirClasses && ABase.XiRessource->GetGenre(r) == Classe && !ARequetes.ClasseAvecSousRelationExtraite(r))
    AFiltre = Plus(Plus(AFiltre, TypeOptionFiltreCours::impAvecPartiePourClasse),
                   TypeOptionFiltreCours::impAvecOptionPourClasse);
  AjouterRessourcesUtiles(AListe, AFiltre, &ARequetes);
}

// The class and the TD and option parts of a partition.
std::vector<uint32_t> PartiesDePartition(TBaseXiZK& ABase, uint32_t APartition) {
  std::vector<uint32_t> parties;
  for (uint32_t p : ABase.XiRelationRessourcePartition->ListeRessourcesDePartition(APartition)) {
    const TypeRessource* ressource = ABase.XiRessource->Contenu(p);
    if (ressource && (ressource->Genre == TD || ressource->Genre == Option)) parties.push_back(p);
  }
  return parties;
}

}  // namespace

// ---- TRequetesRessourcesGrille ----

std::vector<uint32_t> TRequetesRessourcesGrille::ComposantesDeGroupe(uint32_t AGroupe) const {
  return RequetesImpression(BaseZKEnCours()).Ressources->ListeComposantesDeGroupe(AGroupe);
}

std::vector<uint32_t> TRequetesRessourcesGrille::PartiesDeClasse(uint32_t AClasse) const {
  return RequetesImpression(BaseZKEnCours()).Classes->ListeTDsEtOptionsDeClasse(AClasse);
}

uint32_t TRequetesRessourcesGrille::ClasseDePartie(uint32_t APartie) const {
  return BaseZKEnCours().XiRelationRessourcePartition->GetClasseDeRessource(APartie);
}

std::vector<uint32_t> TRequetesRessourcesGrille::RessourcesLiees(uint32_t ARessource, bool ADansClasse) const {
  TCacheLiens* cache = CacheLiensDeBase(BaseZKEnCours());
  if (cache == nullptr) return {};
  return cache->ListeRessourcesLieesDeRessourceNumero(ARessource, ADansClasse, !ADansClasse);
}

bool TRequetesRessourcesGrille::ClasseAvecSousRelationExtraite(uint32_t AClasse) const {
  TXiRelationRessources& relations = *BaseZKEnCours().XiRelationRessources;
  for (uint32_t n : relations.RelationsDeRessource(AClasse)) {
    const TypeRelationRessources* r = relations.Contenu(n);
    if (r && r->NumeroRessource1 == AClasse && r->NumeroRessource2 != AClasse && r->EstExtrait) return true;
  }
  return false;
}

bool TRequetesRessourcesGrille::CoursDansDomaine(uint32_t ARessource, const TypeDomaine& ADomaine) const {
  return !ListeCoursDeRessource(ARessource, false, false, false, 0, false, ADomaine, false).empty();
}

bool TRequetesRessourcesGrille::AnnulationDansDomaine(uint32_t ARessource, const TypeDomaine& ADomaine) const {
  const uint32_t ressources[] = {ARessource};
  for (const TypeCardinalDomaine& a :
       RequetesImpression(BaseZKEnCours()).AnnulationCours->AnnulationsDeRessources(ressources, ADomaine))
    if (!a.Domaine.EstVide()) return true;
  return false;
}

// ---- Routines ----

TRappelCurseurs AjouterRessourceCourante(TTableauIndices& AListe) {
  return [&AListe](TBaseXiZK& ABase, void*) {
    AListe.Ajouter(ABase.XiRessource->Curseur()->NumeroCourant());
    return false;
  };
}

void AjouterRessourcesUtiles(TTableauIndices& AListe, TypeOptionsFiltreCours AFiltre,
                             const TRequetesRessourcesGrille* ARequetes) {
  using enum TypeOptionFiltreCours;
  const TRequetesRessourcesGrille& requetes = RequetesOuBase(ARequetes);
  TBaseXiZK& base = BaseZKEnCours();
  TCurseursGrille curseurs(base);
  const uint32_t r = base.XiRessource->Curseur()->NumeroCourant();
  const TypeRessource* ressource = base.XiRessource->Contenu(r);
  if (ressource == nullptr) return;
  const TypeGenreRessource genre = ressource->Genre;
  TTableauIndices autres;
  auto partiesDeGenre = [&](TypeGenreRessource AGenre) {
    for (uint32_t p : requetes.PartiesDeClasse(r))
      if (base.XiRessource->GetGenre(p) == AGenre) autres.Ajouter(p);
  };
  auto classe = [&] {
    if (const uint32_t c = requetes.ClasseDePartie(r)) autres.Ajouter(c);
  };
  switch (genre) {
    case Professeur:
    case Salle:
      AListe.Ajouter(r);
      break;
    case Classe:
      if (Avec(AFiltre, impAvecClassePourClasse)) AListe.Ajouter(r);
      if (Avec(AFiltre, impAvecPartiePourClasse)) partiesDeGenre(TD);
      if (Avec(AFiltre, impAvecOptionPourClasse)) partiesDeGenre(Option);
      if (Avec(AFiltre, impAvecClasseLieePourClasse)) AjouterTous(autres, requetes.RessourcesLiees(r, false));
      break;
    case TD:
      AListe.Ajouter(r);
      if (Avec(AFiltre, impAvecClassePourPartie)) classe();
      if (Avec(AFiltre, impAvecPartiePourPartie)) AjouterTous(autres, requetes.RessourcesLiees(r, true));
      if (Avec(AFiltre, impAvecClasseLieePourPartie)) AjouterTous(autres, requetes.RessourcesLiees(r, false));
      break;
    case Option:
      AListe.Ajouter(r);
      if (Avec(AFiltre, impAvecClassePourOption)) classe();
      if (Avec(AFiltre, impAvecPartiePourOption)) AjouterTous(autres, requetes.RessourcesLiees(r, true));
      if (Avec(AFiltre, impAvecClasseLieePourOption)) AjouterTous(autres, requetes.RessourcesLiees(r, false));
      break;
    case Groupe:
      AListe.Ajouter(r);
      if (Avec(AFiltre, impAvecComposantePourGroupe)) AjouterTous(autres, requetes.ComposantesDeGroupe(r));
      break;
  }
  AListe.Concatener(autres);
  if (genre != Groupe) return;
  // Each component is treated in turn by the same rule (a group component brings its own components).
  for (uint32_t composante : autres)
    if (base.XiRessource->Curseur()->Acceder(composante)) AjouterRessourcesUtiles(AListe, AFiltre, &requetes);
}

uint32_t PartitionDeNumero(uint32_t ANumero) {
  if (ANumero <= kDecalagePartitionExport) return 0;
  const uint32_t partition = ANumero - kDecalagePartitionExport;
  return BaseZKEnCours().XiPartition->ArticleExiste(partition) ? partition : 0;
}

void ConstruireRessourcesParGrille(std::span<const uint32_t> ANumeros, TypeOptionsFiltreCours AFiltre,
                                   TypeRessourcesParGrille& AGrilles, bool AElargirClasses,
                                   const TRequetesRessourcesGrille* ARequetes) {
  using enum TypeOptionFiltreCours;
  const TRequetesRessourcesGrille& requetes = RequetesOuBase(ARequetes);
  TBaseXiZK& base = BaseZKEnCours();
  TCurseursGrille curseurs(base);
  const bool regrouper = Avec(AFiltre, impRegrouperRessourcesMemeClasse);
  AGrilles.clear();
  if (!regrouper) AGrilles.resize(ANumeros.size());
  // Group key (the class, or the relation's parent) to grid position.
  std::map<uint32_t, size_t> grilleDeCle;
  auto* index = base.XiRelationRessources->IndexTri;
  for (size_t i = 0; i < ANumeros.size(); ++i) {
    const uint32_t numero = ANumeros[i];
    if (const uint32_t partition = PartitionDeNumero(numero)) {
      const uint32_t classe = base.XiPartition->Contenu(partition)->NumeroClasse;
      if (!base.XiRessource->ArticleExiste(classe)) continue;
      const std::vector<uint32_t> parties = PartiesDePartition(base, partition);
      if (regrouper) {
        TTableauIndices liste;
        liste.Ajouter(classe);
        AjouterTous(liste, parties);
        if (auto it = grilleDeCle.find(classe); it != grilleDeCle.end()) {
          AGrilles[it->second].RessourcesUtiles->Concatener(liste);
        } else {
          grilleDeCle[classe] = AGrilles.size();
          AGrilles.push_back({0, numero, Copie(liste)});
        }
      } else {
        TypeRessourceGrille& grille = AGrilles[i];
        grille.NumeroRessourcePrincipale = numero;
        grille.RessourcesUtiles = std::make_unique<TTableauIndices>();
        if (Avec(AFiltre, impAvecClassePourPartition)) grille.RessourcesUtiles->Ajouter(classe);
        if (Avec(AFiltre, impAvecTDPourPartition)) AjouterTous(*grille.RessourcesUtiles, parties);
      }
      continue;
    }
    const uint32_t relation = index->NumeroDeRang(static_cast<int32_t>(std::min<uint32_t>(numero, INT32_MAX)));
    if (relation == 0 || !base.XiRelationRessources->Curseur()->Acceder(relation)) continue;
    const TypeRelationRessources lien = base.XiRelationRessources->Curseur()->Contenu;
    if (!base.XiRessource->Curseur()->Acceder(lien.NumeroRessource2)) continue;
    TTableauIndices liste;
    Rassembler(base, liste, AFiltre, AElargirClasses, requetes);
    const auto rang = static_cast<uint32_t>(index->RangDeNumero(relation));
    if (regrouper) {
      if (auto it = grilleDeCle.find(lien.NumeroRessource1); it != grilleDeCle.end()) {
        TTableauIndices& utiles = *AGrilles[it->second].RessourcesUtiles;
        utiles.Concatener(liste);
        Trier(utiles);
      } else {
        grilleDeCle[lien.NumeroRessource1] = AGrilles.size();
        AGrilles.push_back({rang, lien.NumeroRessource1, Copie(liste)});
      }
    } else {
      AGrilles[i] = {rang, lien.NumeroRessource2, Copie(liste)};
    }
  }
}

void ConstruireRessourcesParGrilleDeRessources(std::span<const uint32_t> ARessources, TypeOptionsFiltreCours AFiltre,
                                               TypeRessourcesParGrille& AGrilles, bool AElargirClasses,
                                               const TRequetesRessourcesGrille* ARequetes) {
  const TRequetesRessourcesGrille& requetes = RequetesOuBase(ARequetes);
  TBaseXiZK& base = BaseZKEnCours();
  TCurseursGrille curseurs(base);
  AGrilles.clear();
  AGrilles.resize(ARessources.size());
  for (size_t i = 0; i < ARessources.size(); ++i) {
    if (!base.XiRessource->Curseur()->Acceder(ARessources[i])) continue;
    TTableauIndices liste;
    Rassembler(base, liste, AFiltre, AElargirClasses, requetes);
    AGrilles[i] = {0, ARessources[i], Copie(liste)};
  }
}

std::unique_ptr<TTableauIndices> RessourcesUtilesEleve(const TypeDomaine& ADomaine,
                                                       const TRequetesRessourcesGrille* ARequetes) {
  const TRequetesRessourcesGrille& requetes = RequetesOuBase(ARequetes);
  TBaseXiZK& base = BaseZKEnCours();
  TCurseursGrille curseurs(base);
  auto liste = std::make_unique<TTableauIndices>();
  const uint32_t eleve = base.XiEleve->Curseur()->NumeroCourant();
  TypeListeCardinal deEleve;
  deEleve.SetItems(base.XiRelationRessourceEleve->ListeRessourcesDeEleve(eleve, 0xFF));
  const std::vector<uint32_t> ressources =
      base.XiRessource->IndexGenreNomPrenomCode->TrierNumeros(deEleve, true).Items();
  for (uint32_t r : ressources) {
    if (!base.XiRessource->Curseur()->Acceder(r)) continue;
    if (requetes.CoursDansDomaine(r, ADomaine) || requetes.AnnulationDansDomaine(r, ADomaine)) liste->Ajouter(r);
  }
  Trier(*liste);
  return liste;
}

namespace {

bool EstClasseOuPartie(TypeGenreRessource AGenre) { return AGenre == Classe || AGenre == TD || AGenre == Option; }

// A student in both resources on the day of the place in one of the weeks.
bool EleveEnCommunLeJour(TBaseXiZK& ABase, uint32_t AA, uint32_t AB, int32_t APlace, const TypeDomaine& ASemaines) {
  TRequetesEleves& eleves = *RequetesImpression(ABase).Eleves;
  const int32_t parJour = std::max(1, ABase.ParametresTemps->GetPlacesParJour());
  const int32_t jour = ABase.ParametresTemps->GetJoursOuvres().IJourDansLaGrilleEnIJourZK(APlace / parJour);
  const TDateTime premiere = ABase.ParametresTemps->GetPremiereDate();
  for (const int32_t w : ASemaines.ToDynArray()) {
    const TDateTime date = TJourZK::DateDuJourZKEtDeLaSemaineNumero(premiere, jour, w);
    for (const uint32_t e : eleves.ElevesDeRessourceALaDate(AB, date))
      if (eleves.EleveDansRessourceALaDate(e, AA, date)) return true;
  }
  return false;
}

}  // namespace

bool ConcerneRessourcePrincipale(uint32_t ANumero, bool AAnnulation, uint32_t AM, const TTableauIndices& AUtiles,
                                 const TypeDomaine& ASemaines, uint32_t AVia,
                                 const TRequetesRessourcesGrille* ARequetes) {
  const TRequetesRessourcesGrille& requetes = RequetesOuBase(ARequetes);
  TBaseXiZK& base = BaseZKEnCours();
  TCurseursGrille curseurs(base);
  int32_t place = 0;
  if (AAnnulation) {
    const TypeAnnulationCours* a = base.XiAnnulationCours->Contenu(ANumero);
    if (a == nullptr) return false;
    place = a->Place;
  } else {
    const TypeCours* c = base.XiCours->Contenu(ANumero);
    if (c == nullptr) return false;
    place = c->Place;
  }
  const TypeRessource* m = base.XiRessource->Contenu(AM);
  auto par = [&](uint32_t r) {
    int32_t position = 0;
    if (!AUtiles.IndiceDe(r, position)) return false;
    if (r == AM || m == nullptr || !EstClasseOuPartie(m->Genre)) return true;
    const TypeGenreRessource genre = base.XiRessource->GetGenre(r);
    if (!EstClasseOuPartie(genre)) return true;
    if (m->Genre == Classe ? genre != Classe && requetes.ClasseDePartie(r) == AM
                           : genre == Classe && requetes.ClasseDePartie(AM) == r)
      return true;
    return EleveEnCommunLeJour(base, AM, r, place, ASemaines);
  };
  if (AVia != 0 && par(AVia)) return true;
  TRequetesZK& requetesBase = RequetesImpression(base);
  const std::vector<uint32_t> ressources =
      AAnnulation ? requetesBase.AnnulationCours->ListeRessourcesDAnnulation(ANumero, ASemaines, 0xFF)
                  : requetesBase.Cours->RessourcesDeCoursSurDomaine(ANumero, ASemaines, 0xFF);
  for (const uint32_t r : ressources)
    if (r != AVia && par(r)) return true;
  return false;
}

}  // namespace korvo
