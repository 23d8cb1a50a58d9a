#include "planning/evaluation/RoutinesCurseurs.h"

#include <algorithm>
#include <vector>

#include "planning/evaluation/CacheLiens.h"
#include "planning/evaluation/ParcoursRessources.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RelationParenteCours.h"
#include "planning/requetes/RequetesClasses.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/requetes/RequetesRessourcesCours.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_ModaliteAdmission.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"
#include "serialisation/Valeurs/FormatDateFrancais.h"
#include "tables/ArticleXi.h"

namespace korvo {

namespace {

// The relations between the resource and the course, in article-number order.
std::vector<uint32_t> RelationsRessourceCours(TBaseXiZK& ABase, uint32_t ARessource, uint32_t ACours) {
  std::vector<uint32_t> relations = ABase.XiRelationCours->ChercherParNumeroRessourceEtNumeroCours(ARessource, ACours);
  std::sort(relations.begin(), relations.end());
  return relations;
}

}  // namespace

bool AccederNiemeRelationRessourceCours(uint32_t ACours, uint32_t ARessource, int32_t AN) {
  TBaseXiZK& base = BaseZKEnCours();
  const std::vector<uint32_t> relations = RelationsRessourceCours(base, ARessource, ACours);
  if (AN < 1 || AN > static_cast<int32_t>(relations.size())) return false;
  return base.XiRelationCours->Curseur()->Acceder(relations[AN - 1]);
}

int32_t RangRelationRessourceCours(uint32_t ARelation) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeRelationCours* relation = base.XiRelationCours->Contenu(ARelation);
  if (!relation) return 0;
  const std::vector<uint32_t> relations =
      RelationsRessourceCours(base, relation->NumeroRessource, relation->NumeroCours);
  const auto it = std::find(relations.begin(), relations.end(), ARelation);
  return it == relations.end() ? 0 : static_cast<int32_t>(it - relations.begin()) + 1;
}

bool AccederRelationHomologue(uint32_t ACours) {
  TBaseXiZK& base = BaseZKEnCours();
  const uint32_t courante = base.XiRelationCours->Curseur()->NumeroCourant();
  const TypeRelationCours* relation = base.XiRelationCours->Contenu(courante);
  if (!relation) return false;
  return AccederNiemeRelationRessourceCours(ACours, relation->NumeroRessource, RangRelationRessourceCours(courante));
}

uint32_t ChercherRelationRessourceCours(uint32_t ARessource, uint32_t ACours) {
  const std::vector<uint32_t> relations = RelationsRessourceCours(BaseZKEnCours(), ARessource, ACours);
  return relations.empty() ? 0 : relations.front();
}

// ---- Resources ----

bool AccederRessourceMereDeRessourceCourante() {
  TBaseXiZK& base = BaseZKEnCours();
  auto& curseur = *base.XiRessource->Curseur();
  const uint32_t mere = RequetesZK(base)->Ressources->RessourceMere(curseur.NumeroCourant());
  return mere != 0 && curseur.Acceder(mere);
}

bool AccederRessourceMere(uint32_t ARessource) {
  TBaseXiZK& base = BaseZKEnCours();
  auto& curseur = *base.XiRessource->Curseur();
  const uint32_t precedente = curseur.NumeroCourant();
  if (curseur.Acceder(ARessource) && AccederRessourceMereDeRessourceCourante()) return true;
  curseur.Acceder(precedente);
  return false;
}

// ---- Courses and their resources ----

bool RessourcePresenteDansCours(uint32_t ARessource, uint32_t ACours, const TypeDomaine& ADomaine,
                                bool AAvecDomaineCours) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeRessource* ressource = base.XiRessource->Contenu(ARessource);
  const TypeCours* cours = base.XiCours->Contenu(ACours);
  if (!ressource || !cours || ressource->Genre == Groupe) return false;
  const TypeRelationCours* relation = base.XiRelationCours->Contenu(ChercherRelationRessourceCours(ARessource, ACours));
  if (!relation) return false;
  TypeDomaine semaines =
      cours->CoursMobile ? relation->DomaineRelation : relation->DomaineRelation * cours->DomaineCours;
  semaines = semaines * ADomaine;
  if (AAvecDomaineCours && (relation->Genre == Groupe || relation->Genre == Classe || relation->Genre == TD))
    semaines = semaines * cours->DomaineCours;
  return !semaines.EstVide();
}

std::array<int32_t, NombreSemainesAnnee> OccupationHebdomadaireSalle(uint32_t ASalle, uint32_t ACours) {
  TBaseXiZK& base = BaseZKEnCours();
  std::vector<uint32_t> salles = RequetesZK(base)->Salles->ListeSallesDeSalleMultiple(ASalle);
  salles.push_back(ASalle);
  std::array<int32_t, NombreSemainesAnnee> occupation{};
  for (uint32_t r : base.XiRelationCours->ChercherParNumeroCoursEtGenre(ACours, Salle)) {
    const TypeRelationCours& relation = *base.XiRelationCours->Contenu(r);
    if (std::find(salles.begin(), salles.end(), relation.NumeroRessource) == salles.end()) continue;
    for (int32_t semaine = 1; semaine <= NombreSemainesAnnee; ++semaine)
      if (relation.DomaineRelation.Contient(semaine)) ++occupation[semaine - 1];
  }
  return occupation;
}

int32_t NombreRessourcesEffectivesCoursCourant() {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeCours& cours = base.XiCours->Curseur()->Contenu;
  int32_t nombre = 0;
  PourChaqueRessourceDuCoursCourant(
      [&](TBaseXiZK&, void*) {
        ++nombre;
        return false;
      },
      nullptr, false, cours.DomaineCours, cours.CoursMobile);
  return nombre;
}

void RessourcesDuCoursCourantSurDomaine(const TypeDomaine& ADomaine, TypeEnsembleCardinal& ARessources) {
  PourChaqueRessourceDuCoursCourant(AjouterRessourceCourante, &ARessources, true, ADomaine, false);
}

void MettreAJourDomainePotentielCours(uint32_t ACours, const TypeDomaine& AAjout, const TypeDomaine& ARetrait) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeCours* lu = base.XiCours->Contenu(ACours);
  if (!lu) throw EExceptionArticleInexistant(base.XiCours, ACours);
  TypeCours cours = *lu;
  const TypeDomaine potentiel = (AAjout - ARetrait) + cours.DomaineCours;
  if (potentiel == cours.DomainePotentiel) return;
  cours.DomainePotentiel = potentiel;
  base.XiCours->Modifier(ACours, cours);
}

void MettreAJourDomainesPotentielsFils(uint32_t ACours) {
  TBaseXiZK& base = BaseZKEnCours();
  TCurseurSauve<TypeCours> coursSauve(base.XiCours);
  auto& curseur = *base.XiCours->Curseur();
  if (!curseur.Acceder(ACours) || !curseur.Contenu.CoursMobile) return;
  if (curseur.Contenu.ParenteCours == CoursFils && !curseur.Acceder(NumeroCoursPereDuCoursCourant())) return;
  const uint32_t pere = curseur.NumeroCourant();
  const TypeDomaine potentielPere = curseur.Contenu.DomainePotentiel;
  const TypeDomaine filsPlaces = DomaineCoursFilsPlaces(pere);
  std::vector<uint32_t> fils;
  PourCoursCourantEtSesFils(
      [&](TBaseXiZK& B, const TypeDomaine&) {
        fils.push_back(B.XiCours->Curseur()->NumeroCourant());
        return false;
      },
      TypeDomaine(), false);
  for (uint32_t f : fils) MettreAJourDomainePotentielCours(f, potentielPere, filsPlaces);
}

std::vector<uint32_t> MatieresDesCoursDeRessource(uint32_t ARessource) {
  TBaseXiZK& base = BaseZKEnCours();
  TypeEnsembleCardinal matieres;
  for (uint32_t c : base.XiRelationCours->CoursNonPeresDeRessource(ARessource))
    if (const TypeCours* cours = base.XiCours->Contenu(c)) matieres.Add(cours->NumeroMatiere);
  return matieres.GetItems({});
}

std::vector<uint32_t> ClassesEtPartiesDesCoursDeRessource(uint32_t ARessource) {
  TBaseXiZK& base = BaseZKEnCours();
  TypeEnsembleCardinal ressources;
  for (uint32_t r : base.XiRelationCours->ChercherParNumeroRessource(ARessource)) {
    const uint32_t cours = base.XiRelationCours->Contenu(r)->NumeroCours;
    for (TypeGenreRessource genre : {Classe, TD, Option})
      for (uint32_t autre : base.XiRelationCours->ChercherParNumeroCoursEtGenre(cours, genre))
        ressources.Add(base.XiRelationCours->Contenu(autre)->NumeroRessource);
  }
  return ressources.GetItems({});
}

// ---- Rooms ----

namespace {

const TypeRessource* SalleCourante(TBaseXiZK& ABase) {
  const TypeRessource* r = ABase.XiRessource->Contenu(ABase.XiRessource->Curseur()->NumeroCourant());
  return r && r->Genre == Salle ? r : nullptr;
}

}  // namespace

bool EstSalleSimpleCourante() {
  const TypeRessource* salle = SalleCourante(BaseZKEnCours());
  return salle && salle->NombreSalles == 1;
}

bool EstSalleMembreDeSalleMultiple(uint32_t ASalle) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeRessource* salle = base.XiRessource->Contenu(ASalle);
  return salle && salle->Genre == Salle && !RequetesZK(base)->Salles->EstSalleMultiple(ASalle) &&
         RequetesZK(base)->Salles->SalleMultipleDeSalle(ASalle) != 0;
}

int32_t NombreSallesMembres(uint32_t ASalle) {
  return static_cast<int32_t>(RequetesZK(BaseZKEnCours())->Salles->ListeSallesDeSalleMultiple(ASalle).size());
}

int32_t OccupationMaxSalleCoursCourant(const TypeDomaine& ADomaine) {
  TBaseXiZK& base = BaseZKEnCours();
  const uint32_t salle = base.XiRessource->Curseur()->NumeroCourant();
  const uint32_t cours = base.XiCours->Curseur()->NumeroCourant();
  std::array<int32_t, NombreSemainesAnnee> parSemaine{};
  for (uint32_t r : base.XiRelationCours->ChercherParNumeroRessourceEtNumeroCours(salle, cours))
    for (int32_t semaine = 1; semaine <= NombreSemainesAnnee; ++semaine)
      if (base.XiRelationCours->Contenu(r)->DomaineRelation.Contient(semaine)) ++parSemaine[semaine - 1];
  int32_t maximum = 0;
  for (int32_t semaine = 1; semaine <= NombreSemainesAnnee; ++semaine)
    if (ADomaine.Contient(semaine)) maximum = std::max(maximum, parSemaine[semaine - 1]);
  return maximum;
}

int32_t NombreRelationsSalleDansCoursCourant(uint32_t ASalle) {
  TBaseXiZK& base = BaseZKEnCours();
  std::vector<uint32_t> salles = RequetesZK(base)->Salles->ListeSallesDeSalleMultiple(ASalle);
  salles.push_back(ASalle);
  int32_t nombre = 0;
  for (uint32_t r :
       base.XiRelationCours->ChercherParNumeroCoursEtGenre(base.XiCours->Curseur()->NumeroCourant(), Salle))
    if (std::find(salles.begin(), salles.end(), base.XiRelationCours->Contenu(r)->NumeroRessource) != salles.end())
      ++nombre;
  return nombre;
}

int32_t NombreSallesRequises() {
  TBaseXiZK& base = BaseZKEnCours();
  return NombreSallesRequisesDeSalle(base, base.XiRessource->Curseur()->NumeroCourant());
}

int32_t OccupationMaxSalleSurCours() {
  TBaseXiZK& base = BaseZKEnCours();
  return OccupationMaxCoursDeSalle(base, base.XiRessource->Curseur()->NumeroCourant());
}

bool SalleOccupeeDeuxFois() {
  TBaseXiZK& base = BaseZKEnCours();
  return SalleOccupeeDeuxFoisDans(base, base.XiRessource->Curseur()->NumeroCourant());
}

int32_t DiagnosticNombreSalles(uint32_t ASalle, int32_t ANombre) {
  return VerdictNombreSalles(BaseZKEnCours(), ASalle, ANombre);
}

// ---- Students ----

std::vector<uint32_t> ListeEleves() {
  TBaseXiZK& base = BaseZKEnCours();
  std::vector<uint32_t> eleves;
  const int32_t nombre = static_cast<int32_t>(base.XiEleve->Nombre());
  for (int32_t rang = 1; rang <= nombre; ++rang)
    eleves.push_back(base.XiEleve->IndexNomPrenomNaissance->NumeroDeRang(rang));
  return eleves;
}

std::string IdentifiantEleve(uint32_t AEleve) {
  const TypeEleve* eleve = BaseZKEnCours().XiEleve->Contenu(AEleve);
  return eleve ? eleve->Identifiant : std::string();
}

std::string IdentifiantEleve() { return IdentifiantEleve(BaseZKEnCours().XiEleve->Curseur()->NumeroCourant()); }

std::string CiviliteEleve(uint32_t AEleve) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeEleve* eleve = base.XiEleve->Contenu(AEleve);
  const TypeCivilite* civilite = eleve ? base.XiCivilite->Contenu(eleve->NumeroCivilite) : nullptr;
  return civilite ? civilite->Nom : std::string();
}

std::string DateNaissanceEleve(uint32_t AEleve, bool ATirets) {
  const TypeEleve* eleve = BaseZKEnCours().XiEleve->Contenu(AEleve);
  if (!eleve || eleve->InfoNaissance.Date.Valeur() <= 0) return {};
  std::string date = FormaterDateFrancaise("dd/mm/yyyy", eleve->InfoNaissance.Date);
  if (ATirets) std::replace(date.begin(), date.end(), '/', '-');
  return date;
}

std::string LieuNaissanceEleve(uint32_t AEleve) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeEleve* eleve = base.XiEleve->Contenu(AEleve);
  return eleve ? base.XiLieu->GetLibelle(eleve->InfoNaissance.NumeroLieu) : std::string();
}

std::string ModaliteAdmissionEleve(uint32_t AEleve) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeEleve* eleve = base.XiEleve->Contenu(AEleve);
  const TypeModaliteAdmission* modalite =
      eleve ? base.XiModaliteAdmission->Contenu(eleve->InfoAnnee.NumeroModaliteAdmission) : nullptr;
  return modalite ? modalite->Libelle : std::string();
}

}  // namespace korvo

namespace korvo {

int32_t NombreComposantesRessource(uint32_t ARessource) {
  return RequetesZK(BaseZKEnCours())->Ressources->NombreComposantes(ARessource);
}
int32_t NombreComposantesRessourceCourante() {
  return NombreComposantesRessource(BaseZKEnCours().XiRessource->Curseur()->NumeroCourant());
}

namespace {

// The relations R → X, in the order of the index of first resources.
std::vector<uint32_t> RelationsDepuis(TBaseXiZK& ABase, uint32_t ARessource) {
  const TypeRessource* r = ABase.XiRessource->Contenu(ARessource);
  if (!r) return {};
  TypeRelationRessources cle;
  cle.GenreRessource1 = r->Genre;
  cle.NumeroRessource1 = ARessource;
  return ABase.XiRelationRessources->IndexRessource1Ressource2->ChercherNumeros(cle, 2).Items();
}

}  // namespace

bool PourChaqueComposanteDeGroupe(uint32_t AGroupe, const TRappelCurseurs& ARappel, void* AData) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeRessource* groupe = base.XiRessource->Contenu(AGroupe);
  if (!groupe || groupe->Genre != Groupe) return false;
  TCurseurSauve<TypeRessource> ressourceSauvee(base.XiRessource);
  TCurseurSauve<TypeRelationRessources> relationSauvee(base.XiRelationRessources);
  for (uint32_t n : RelationsDepuis(base, AGroupe)) {
    const TypeRelationRessources* relation = base.XiRelationRessources->Contenu(n);
    if (!relation || relation->GenreRessource2 == Groupe) continue;
    if (!base.XiRessource->Curseur()->Acceder(relation->NumeroRessource2)) continue;
    if (ARappel(base, AData)) return true;
  }
  return false;
}

TypeEnsembleRessourceEx TGroupe::ListeComposantesExDeGroupeEx(const TypeRessourceEx& AGroupe) {
  TBaseXiZK& base = BaseZKEnCours();
  TypeEnsembleRessourceEx composantes;
  const TypeRessource* groupe = base.XiRessource->Contenu(AGroupe.Numero);
  if (AGroupe.Genre != GroupeEx || !groupe || groupe->Genre != Groupe) return composantes;
  for (uint32_t n : RelationsDepuis(base, AGroupe.Numero)) {
    const TypeRelationRessources& relation = *base.XiRelationRessources->Contenu(n);
    if (relation.GenreRessource2 == Classe || relation.GenreRessource2 == TD || relation.GenreRessource2 == Option)
      composantes.Add(base.XiRessource->GetRessourceEx(relation.NumeroRessource2));
  }
  return composantes;
}

std::vector<uint32_t> TGroupe::ListeComposantesDeGroupeNumero(uint32_t AGroupe) {
  TypeRessourceEx groupe;
  groupe.Init(GroupeEx, AGroupe);
  TypeEnsembleCardinal numeros;
  for (const TypeRessourceEx& r : ListeComposantesExDeGroupeEx(groupe).GetItems({})) numeros.Add(r.Numero);
  return numeros.GetItems({});
}

bool PourChaqueRessourceDeGenre(TypeGenreRessource AGenre, const TRappelCurseurs& ARappel, void* AData) {
  TBaseXiZK& base = BaseZKEnCours();
  TCurseurSauve<TypeRessource> ressourceSauvee(base.XiRessource);
  for (uint32_t r : RessourcesDeGenre(base, AGenre))
    if (base.XiRessource->Curseur()->Acceder(r) && ARappel(base, AData)) return true;
  return false;
}

int32_t NombreRessourcesDeGenre(TypeGenreRessource AGenre) {
  return static_cast<int32_t>(RessourcesDeGenre(BaseZKEnCours(), AGenre).size());
}

bool AccederRessourceParGenreNomPrenom(TypeGenreRessource AGenre, const std::string& ANom, const std::string& APrenom) {
  TBaseXiZK& base = BaseZKEnCours();
  TypeRessource cle;
  cle.Genre = AGenre;
  cle.Nom = ANom;
  cle.Prenom = APrenom;
  const uint32_t n = base.XiRessource->IndexGenreNomPrenomCode->ChercherPremier(cle, 3);
  return n != 0 && base.XiRessource->Curseur()->Acceder(n);
}

bool AccederPartitionParClasseEtNom(uint32_t AClasse, const std::string& ANom) {
  TBaseXiZK& base = BaseZKEnCours();
  TypePartition cle;
  cle.NumeroClasse = AClasse;
  cle.Nom = ANom;
  const uint32_t n = base.XiPartition->IndexClasseNom->ChercherPremier(cle, 2);
  return n != 0 && base.XiPartition->Curseur()->Acceder(n);
}

namespace {

// The subject relation of the key (subject or personal subject, genre, resource) in that index made current.
bool AccederRelationMatiereDeCle(bool APerso, uint32_t AMatiere, TypeGenreRessource AGenre, uint32_t ARessource) {
  TBaseXiZK& base = BaseZKEnCours();
  TXiRelationRessourceMatiere& xi = *base.XiRelationRessourceMatiere;
  TypeRelationRessourceMatiere cle;
  (APerso ? cle.NumeroMatierePerso : cle.NumeroMatiere) = AMatiere;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  const uint32_t n =
      (APerso ? xi.IndexMatierePersoGenreRessource : xi.IndexGenreRessourceMatiere)->ChercherPremier(cle, 3);
  return n != 0 && xi.Curseur()->Acceder(n);
}

}  // namespace

bool AccederRelationMatiere(uint32_t AMatiere, TypeGenreRessource AGenre, uint32_t ARessource) {
  return AccederRelationMatiereDeCle(false, AMatiere, AGenre, ARessource);
}

bool AccederRelationMatierePerso(uint32_t AMatierePerso, TypeGenreRessource AGenre, uint32_t ARessource) {
  return AccederRelationMatiereDeCle(true, AMatierePerso, AGenre, ARessource);
}

bool RessourceAMatierePerso(uint32_t AMatierePerso, uint32_t ARessource) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeRessource* r = base.XiRessource->Contenu(ARessource);
  if (!r) return false;
  TCurseurSauve<TypeRelationRessourceMatiere> relationSauvee(base.XiRelationRessourceMatiere);
  return AccederRelationMatierePerso(AMatierePerso, r->Genre, ARessource);
}

std::string NomProprietaireRessource(uint32_t ARessource) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeRessource* r = base.XiRessource->Contenu(ARessource);
  const TypeCopieUtilisateur* copie =
      r && r->Proprietaire ? base.XiCopieUtilisateur->Contenu(r->Proprietaire) : nullptr;
  return copie ? copie->Nom : std::string();
}

// ---- Relations between resources ----

uint32_t ChercherRelationEntreRessources(uint32_t ARessource1, uint32_t ARessource2) {
  return BaseZKEnCours().XiRelationRessources->TrouverRelation(ARessource1, ARessource2);
}

bool AccederRelationEntreRessources(uint32_t ARessource1, uint32_t ARessource2) {
  const uint32_t n = ChercherRelationEntreRessources(ARessource1, ARessource2);
  return n != 0 && BaseZKEnCours().XiRelationRessources->Curseur()->Acceder(n);
}

bool RelationsEntreRessources(uint32_t ARessource1, uint32_t ARessource2, uint32_t& A1Vers2, uint32_t& A2Vers1) {
  A1Vers2 = ChercherRelationEntreRessources(ARessource1, ARessource2);
  A2Vers1 = ChercherRelationEntreRessources(ARessource2, ARessource1);
  return A1Vers2 != 0 || A2Vers1 != 0;
}

bool RessourcesSontLiees(uint32_t ARessource1, uint32_t ARessource2) {
  uint32_t aller = 0, retour = 0;
  if (RelationsEntreRessources(ARessource1, ARessource2, aller, retour)) return true;
  TCacheLiens* cache = CacheLiensDeBase(BaseZKEnCours());
  return cache && cache->LesRessourcesSuivantesSontLiees(ARessource1, ARessource2);
}

bool RessourceLieeUnique(uint32_t ARessource, TypeGenreRessource AGenre, uint32_t& ARessourceLiee) {
  TBaseXiZK& base = BaseZKEnCours();
  ARessourceLiee = 0;
  const TypeRessource* r = base.XiRessource->Contenu(ARessource);
  if (!r || r->Genre != AGenre) return false;
  TypeRelationRessources cle;
  cle.GenreRessource2 = AGenre;
  cle.NumeroRessource2 = ARessource;
  cle.GenreRessource1 = AGenre;
  int32_t nombre = 0;
  for (uint32_t n : base.XiRelationRessources->IndexRessource2Ressource1->ChercherNumeros(cle, 3).Items()) {
    const uint32_t x = base.XiRelationRessources->Contenu(n)->NumeroRessource1;
    if (x == ARessource) continue;
    ++nombre;
    ARessourceLiee = x;
  }
  if (nombre != 1) ARessourceLiee = 0;
  return nombre == 1;
}

std::vector<uint32_t> ListeRessourcesLieesDeGenre(uint32_t ARessource, TypeGenreRessource AGenre,
                                                  uint32_t APartitionExclue) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeRessource* r = base.XiRessource->Contenu(ARessource);
  if (!r || (r->Genre != Classe && r->Genre != AGenre)) return {};
  std::vector<uint32_t> liees;
  for (uint32_t n : RelationsDepuis(base, ARessource)) {
    const TypeRelationRessources& relation = *base.XiRelationRessources->Contenu(n);
    if (relation.GenreRessource2 != AGenre) continue;
    if (APartitionExclue != 0 &&
        base.XiRelationRessourcePartition->GetPartitionDeRessource(relation.NumeroRessource2) == APartitionExclue)
      continue;
    liees.push_back(relation.NumeroRessource2);
  }
  return liees;
}

}  // namespace korvo

namespace korvo {

namespace {

// The resources linked to A inside or outside its diploma; none without a links cache.
std::vector<uint32_t> Liees(TBaseXiZK& ABase, uint32_t A, bool ADansDiplome) {
  TCacheLiens* cache = CacheLiensDeBase(ABase);
  if (!cache) return {};
  return cache->ListeRessourcesLieesDeRessourceNumero(A, ADansDiplome, !ADansDiplome);
}

}  // namespace

std::vector<uint32_t> RessourcesAmenees(TBaseXiZK& ABase, uint32_t R, bool AHors, bool ADans, bool AParentes) {
  const TypeRessource* r = ABase.XiRessource->Contenu(R);
  if (!r) return {};
  TRequetesZK& requetes = *RequetesZK(ABase);
  std::vector<uint32_t> amenees;
  auto ajouter = [&](const std::vector<uint32_t>& AListe) {
    amenees.insert(amenees.end(), AListe.begin(), AListe.end());
  };
  switch (r->Genre) {
    case Classe:
      if (AParentes) ajouter(requetes.Classes->ListeTDsEtOptionsDeClasse(R));
      if (AHors) ajouter(Liees(ABase, R, false));
      break;
    case TD:
    case Option:
      if (AParentes) ajouter({requetes.Ressources->RessourceMere(R)});
      if (ADans) ajouter(Liees(ABase, R, true));
      if (AHors) ajouter(Liees(ABase, R, false));
      break;
    case Salle:
      if (AParentes && requetes.Salles->EstSalleMultiple(R)) ajouter(requetes.Salles->ListeSallesDeSalleMultiple(R));
      break;
    case Groupe:
      if (!AParentes) break;
      for (uint32_t composante : TGroupe::ListeComposantesDeGroupeNumero(R)) {
        const TypeRessource* c = ABase.XiRessource->Contenu(composante);
        if (!c) continue;
        std::vector<uint32_t> parties;
        if (c->Genre == Classe) {
          parties = requetes.Classes->ListeTDsEtOptionsDeClasse(composante);
        } else {
          ajouter({requetes.Ressources->RessourceMere(composante)});
          parties = {composante};
        }
        ajouter(parties);
        if (ADans)
          for (uint32_t partie : parties) ajouter(Liees(ABase, partie, true));
      }
      break;
    default:
      break;
  }
  return amenees;
}

TypeDomaine DomaineRessourcesDansCours(const std::vector<uint32_t>& ARessources, uint32_t ACours,
                                       bool ALiensHorsDiplome, bool ALiensDansDiplome, bool AParentes,
                                       bool ADomaineCours) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeCours* cours = base.XiCours->Contenu(ACours);
  if (!cours) throw EExceptionArticleInexistant(base.XiCours, ACours);
  TypeDomaine domaine;
  for (uint32_t r : ARessources) {
    domaine = domaine + base.XiRelationCours->DomaineRelations(r, ACours);
    if (!ALiensHorsDiplome && !ALiensDansDiplome && !AParentes) continue;
    for (uint32_t amenee : RessourcesAmenees(base, r, ALiensHorsDiplome, ALiensDansDiplome, AParentes))
      if (amenee != 0) domaine = domaine + base.XiRelationCours->DomaineRelations(amenee, ACours);
  }
  return domaine * (ADomaineCours ? cours->DomaineCours : cours->DomainePotentiel);
}

}  // namespace korvo

namespace korvo {

bool AccederNiemeRelationDeGenre(TypeGenreRessource AGenre, int32_t AMode, int32_t AN) {
  TBaseXiZK& base = BaseZKEnCours();
  TXiRelationRessources& xi = *base.XiRelationRessources;
  if (AN < 1 || AMode < 0 || AMode > 2) return false;
  TypeRelationRessources cle;
  cle.GenreRessource1 = AGenre;
  cle.EstVisualisable = true;
  cle.EstExtrait = true;
  auto* index = AMode == 0 ? xi.IndexTri : AMode == 1 ? xi.IndexVisualisableTri : xi.IndexVisualisableExtraitTri;
  const uint32_t premier = index->ChercherPremier(cle, AMode + 1);
  if (premier == 0) return false;
  const uint32_t n = index->NumeroDeRang(index->RangDeNumero(premier) + AN - 1);
  return n != 0 && xi.Curseur()->Acceder(n);
}

std::vector<uint32_t> ArbreRessources(TypeGenreRessource AGenre, int32_t AMode) {
  TBaseXiZK& base = BaseZKEnCours();
  TXiRelationRessources& xi = *base.XiRelationRessources;
  if (AMode < 0 || AMode > 2) return {};
  TypeRelationRessources cle;
  cle.GenreRessource1 = AGenre;
  cle.EstVisualisable = true;
  cle.EstExtrait = true;
  auto* index = AMode == 0 ? xi.IndexTri : AMode == 1 ? xi.IndexVisualisableTri : xi.IndexVisualisableExtraitTri;
  return index->ChercherNumeros(cle, AMode + 1).Items();
}

std::vector<uint32_t> ListeRessourcesAffichees(TypeGenreRessource AGenre, bool AExtrait) {
  TBaseXiZK& base = BaseZKEnCours();
  TypeRelationRessources cle;
  cle.EstVisualisable = true;
  cle.EstExtrait = AExtrait;
  cle.GenreRessource1 = AGenre;
  std::vector<uint32_t> premiers, seconds;
  for (uint32_t n : base.XiRelationRessources->IndexVisualisableExtraitTri->ChercherNumeros(cle, 3).Items()) {
    const TypeRelationRessources& relation = *base.XiRelationRessources->Contenu(n);
    if (!base.XiRessource->Contenu(relation.NumeroRessource2)) continue;
    const bool elleMeme = relation.NumeroRessource1 == relation.NumeroRessource2;
    if (elleMeme && !EstSalleMembreDeSalleMultiple(relation.NumeroRessource2))
      premiers.push_back(relation.NumeroRessource2);
    else
      seconds.push_back(relation.NumeroRessource2);
  }
  premiers.insert(premiers.end(), seconds.begin(), seconds.end());
  return premiers;
}

bool PourChaqueRessourceLiee(TypeGenreRessource AGenre, uint32_t APartitionExclue, const TRappelCurseurs& ARappel,
                             void* AData) {
  TBaseXiZK& base = BaseZKEnCours();
  const uint32_t courante = base.XiRessource->Curseur()->NumeroCourant();
  const TypeRessource* c = base.XiRessource->Contenu(courante);
  if (!c || (c->Genre != Classe && c->Genre != AGenre)) return false;
  TCurseurSauve<TypeRessource> ressourceSauvee(base.XiRessource);
  TCurseurSauve<TypeRelationRessources> relationSauvee(base.XiRelationRessources);
  TCurseurSauve<TypePartition> partitionSauvee(base.XiPartition);
  // X made current with its partition and called back, unless its partition is left out.
  auto visiter = [&](uint32_t X) {
    const uint32_t partition = base.XiRelationRessourcePartition->GetPartitionDeRessource(X);
    if (APartitionExclue != 0 && partition == APartitionExclue) return false;
    if (!base.XiRessource->Curseur()->Acceder(X)) return false;
    if (partition != 0) base.XiPartition->Curseur()->Acceder(partition);
    return ARappel(base, AData);
  };
  const bool parties = (c->Genre == TD || c->Genre == Option) && (AGenre == TD || AGenre == Option);
  if (parties) {
    if (visiter(courante)) return true;
    for (uint32_t X : base.XiLiensPartie->RessourcesLiees(courante))
      if (visiter(X)) return true;
    return false;
  }
  for (uint32_t n : RelationsDepuis(base, courante)) {
    const TypeRelationRessources& relation = *base.XiRelationRessources->Contenu(n);
    if (relation.GenreRessource2 == AGenre && visiter(relation.NumeroRessource2)) return true;
  }
  return false;
}

}  // namespace korvo
