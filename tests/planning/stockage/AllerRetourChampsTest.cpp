// Every field of every stored table survives a write and a read: a planning base whose tables hold articles with
// random values (seeded) in every field, read back from its file and compared field by field. The fields that the
// stored layouts do not hold, or that reading derives, are listed with their reason.
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <array>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>

#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "planning/schema/TableCP_Entete.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/schema/TableCP_LettreEnvoyee.h"
#include "planning/schema/TableCP_LettreType.h"
#include "planning/schema/TableCP_MailType.h"
#include "planning/schema/TableCP_SMSEnvoye.h"
#include "planning/schema/TableCP_SMSType.h"
#include "planning/schema/TableCP_Signature.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_ApportCursus.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_CoutHoraire.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_JourFerie.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/schema/TableZK_LibelleMatiereCursus.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_MailType.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_MaquetteReleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_ModaliteAdmission.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_PersonnalisationCursus.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "planning/schema/TableZK_ProtectionCours.h"
#include "planning/schema/TableZK_ProtectionModeleCours.h"
#include "planning/schema/TableZK_ProtectionRessource.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_QuotitesProfesseur.h"
#include "planning/schema/TableZK_RegroupementCours.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/schema/TableZK_RelationCoutProfesseur.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_RelationDevoirRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationEleveServiceNotation.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/schema/TableZK_RelationMatieres.h"
#include "planning/schema/TableZK_RelationModeleCoursFamille.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_RelationPeriodeNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationProfesseurDiplome.h"
#include "planning/schema/TableZK_RelationProgrammeRessource.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_RelationServiceNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationServicesNotation.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_RessourceCursus.h"
#include "planning/schema/TableZK_SMSEnvoye.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_Signature.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_Sorelo.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/schema/TableZK_StatutProfesseur.h"
#include "planning/schema/TableZK_TrajetSite.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo::tests {
namespace {

// The planning tables, in the order of the registration list.
#define KORVO_TABLES_PLANNING(F)                        \
  F(ActiviteEntreprise)                                 \
  F(AvantageEnNature)                                   \
  F(CalendrierNotation)                                 \
  F(Civilite)                                           \
  F(CopieGroupeUtilisateur)                             \
  F(CopieUtilisateur)                                   \
  F(Calendrier)                                         \
  F(CoutHoraire)                                        \
  F(Cursus)                                             \
  F(Entete)                                             \
  F(Famille)                                            \
  F(FichierExterne)                                     \
  F(FonctionDansEntreprise)                             \
  F(FormatImpression)                                   \
  F(GenreEtablissement)                                 \
  F(Etablissement)                                      \
  F(JourFerie)                                          \
  F(LibelleMatiereCursus)                               \
  F(LienParente)                                        \
  F(Sorelo)                                             \
  F(MailType)                                           \
  F(Matiere)                                            \
  F(MemoCours)                                          \
  F(ModaliteAdmission)                                  \
  F(ModificationTraduction)                             \
  F(Module)                                             \
  F(MatiereCursus)                                      \
  F(MotifAnnulation)                                    \
  F(PanneauLumineux)                                    \
  F(InfoAfficheePanneauLumineux)                        \
  F(Pays)                                               \
  F(Lieu)                                               \
  F(Periode)                                            \
  F(PeriodeNotation)                                    \
  F(Personnel)                                          \
  F(Ponderation)                                        \
  F(Profession)                                         \
  F(Province)                                           \
  F(Eleve)                                              \
  F(Entreprise)                                         \
  F(MaitreDeStage)                                      \
  F(PublicationSurInternet)                             \
  F(RapportDImport)                                     \
  F(RegroupementCours)                                  \
  F(RelationCursusModule)                               \
  F(RelationMatieres)                                   \
  F(ServiceNotation)                                    \
  F(Devoir)                                             \
  F(NoteDEleve)                                         \
  F(RelationPeriodeNotationServiceNotation)             \
  F(Appreciation)                                       \
  F(RelationEleveServiceNotation)                       \
  F(RelationServicesNotation)                           \
  F(Signature)                                          \
  F(MaquetteBulletin)                                   \
  F(MaquetteReleve)                                     \
  F(Site)                                               \
  F(Situation)                                          \
  F(Responsable)                                        \
  F(RelationEleveResponsable)                           \
  F(SourceImportAuto)                                   \
  F(SousFamille)                                        \
  F(StatutProfesseur)                                   \
  F(Ressource)                                          \
  F(Authentifiant)                                      \
  F(DisponibiliteRessource)                             \
  F(DocumentJoint)                                      \
  F(LettreType)                                         \
  F(LettreEnvoyee)                                      \
  F(LiensPartie)                                        \
  F(ModuleNotation)                                     \
  F(Partition)                                          \
  F(Programme)                                          \
  F(ProgrammeContenu)                                   \
  F(ProtectionRessource)                                \
  F(QuotitesProfesseur)                                 \
  F(RelationCoutProfesseur)                             \
  F(RelationDevoirRessourcePeriodeNotation)             \
  F(RelationDocumentJoint)                              \
  F(RelationLogisticienSalle)                           \
  F(RelationPanneauLumineuxRessource)                   \
  F(RelationPeriodeNotationModuleNotation)              \
  F(RelationProfesseurDiplome)                          \
  F(RelationProgrammeRessource)                         \
  F(RelationRessourceEleve)                             \
  F(RelationRessourceMatiere)                           \
  F(RelationRessourcePartition)                         \
  F(RelationRessourcePeriodeNotation)                   \
  F(RelationRessources)                                 \
  F(RelationRessourceServiceNotation)                   \
  F(RelationServiceNotationModuleNotation)              \
  F(RessourceCursus)                                    \
  F(SMSType)                                            \
  F(MotifAbsence)                                       \
  F(AbsenceEleve)                                       \
  F(SMSEnvoye)                                          \
  F(Stage)                                              \
  F(DatesDeStage)                                       \
  F(DocumentDeStage)                                    \
  F(RelationStageAvantageEnNature)                      \
  F(TrajetSite)                                         \
  F(TypologieCours)                                     \
  F(ApportCursus)                                       \
  F(Cours)                                              \
  F(RelationParenteCours)                               \
  F(AnnulationCours)                                    \
  F(Appel)                                              \
  F(DemandeReservation)                                 \
  F(DemandeReservationHistoriqueCours)                  \
  F(DisponibiliteCours)                                 \
  F(ModeleCours)                                        \
  F(PersonnalisationCursus)                             \
  F(ProtectionCours)                                    \
  F(ProtectionModeleCours)                              \
  F(RelationAnnulationCoursRessource)                   \
  F(RelationCours)                                      \
  F(RelationCoursCursus)                                \
  F(RelationDemandeReservationDestinataire)             \
  F(RelationDemandeReservationHistoriqueCoursRessource) \
  F(RelationDemandeReservationRelationCours)            \
  F(RelationDemandeReservationSalleInitiale)            \
  F(RelationDemandeReservationSousFamille)              \
  F(RelationFamille)                                    \
  F(RelationModeleCoursFamille)

template <class T>
struct EstTableau : std::false_type {};
template <class E, size_t N>
struct EstTableau<std::array<E, N>> : std::true_type {};

// A random value within the range of the field's type; types without a known range keep their value.
template <class M>
void Hasard(M& v, std::mt19937& alea) {
  using namespace boost::describe;
  if constexpr (std::is_same_v<M, bool>) {
    v = (alea() & 1) != 0;
  } else if constexpr (std::is_enum_v<M>) {
    if constexpr (has_describe_enumerators<M>::value) {
      std::vector<M> valeurs;
      boost::mp11::mp_for_each<describe_enumerators<M>>([&](auto e) { valeurs.push_back(e.value); });
      v = valeurs[alea() % valeurs.size()];
    }
  } else if constexpr (std::is_integral_v<M> && std::is_unsigned_v<M> && sizeof(M) == 4) {
    // Article numbers of tables not declared as references among them: each table holds articles 1 to 3.
    v = static_cast<M>(1 + alea() % 3);
  } else if constexpr (std::is_integral_v<M>) {
    std::uniform_int_distribution<int64_t> d(1, static_cast<int64_t>(std::numeric_limits<M>::max()));
    v = static_cast<M>(d(alea));
  } else if constexpr (std::is_floating_point_v<M>) {
    v = static_cast<M>(alea() % 100000) / 4;
  } else if constexpr (std::is_same_v<M, TDateTime>) {
    v = TDateTime(40000 + static_cast<double>(alea() % 20000) + 0.25);
  } else if constexpr (std::is_same_v<M, std::string>) {
    static constexpr std::string_view kLettres = "abcdefghijKLMNOP";
    v = "é";
    for (uint32_t n = 1 + alea() % 10; n > 0; --n) v.push_back(kLettres[alea() % kLettres.size()]);
  } else if constexpr (std::is_same_v<M, TypeDomaine>) {
    const int32_t debut = 1 + static_cast<int32_t>(alea() % 52);
    v = TypeDomaine::Intervalle(debut, debut + static_cast<int32_t>(alea() % static_cast<uint32_t>(53 - debut)));
  } else if constexpr (std::is_same_v<M, std::vector<uint8_t>>) {
    v.resize(1 + alea() % 16);
    for (uint8_t& e : v) e = static_cast<uint8_t>(alea());
  } else if constexpr (std::is_same_v<M, std::vector<int32_t>>) {
    // Places of the week grid.
    v.resize(1 + alea() % 4);
    for (int32_t& e : v) e = static_cast<int32_t>(alea() % 40);
  } else if constexpr (EstTableau<M>::value) {
    for (auto& e : v) Hasard(e, alea);
  } else if constexpr (has_describe_members<M>::value) {
    boost::mp11::mp_for_each<describe_members<M, mod_public | mod_inherited>>(
        [&](auto d) { Hasard(v.*d.pointer, alea); });
  }
}

// The paths of the fields that differ between two records (nested records by their fields).
template <class M>
void Differences(const M& a, const M& b, const std::string& chemin, std::set<std::string>& differents) {
  using namespace boost::describe;
  if constexpr (has_describe_members<M>::value) {
    boost::mp11::mp_for_each<describe_members<M, mod_public | mod_inherited>>([&](auto d) {
      Differences(a.*d.pointer, b.*d.pointer, chemin.empty() ? d.name : chemin + "." + d.name, differents);
    });
  } else if constexpr (requires { a == b; }) {
    if (!(a == b)) differents.insert(chemin);
  }
}

// The fields a record repeats from the articles it references, as the base keeps them.
template <class X, class T>
void Repeter(X*, T&) {}
void Repeter(TXiRelationRessources* xi, TypeRelationRessources& lien) {
  for (auto [numero, genre, code, nom] :
       {std::tuple{lien.NumeroRessource1, &lien.GenreRessource1, &lien.CodeRessource1, &lien.NomRessource1},
        std::tuple{lien.NumeroRessource2, &lien.GenreRessource2, &lien.CodeRessource2, &lien.NomRessource2}})
    if (const TypeRessource* r = xi->XiRessource->Contenu(numero)) {
      *genre = r->Genre;
      *code = r->Code;
      *nom = r->Nom;
    }
}

// A random existing article of the target of each reference of the record (0 when the target is empty).
template <class X, class T>
void ReferencesAuHasard(X* xi, T& article, std::mt19937& alea) {
  for (TReferencement* ref : xi->Referencements()) {
    TXiClientServeur_* cible = ref->TableDest(&article);
    const uint32_t nombre = cible ? cible->Xi().Nombre() : 0;
    ref->EcrireValeur(&article, nombre ? cible->NumeroDIdent(1 + alea() % nombre) : 0);
  }
  Repeter(xi, article);
}

template <class X>
using ArticleDe = std::remove_cvref_t<decltype(*std::declval<X*>()->Contenu(1))>;

// Three articles of random values, each reference to an article already there; answers their numbers.
template <class X>
std::vector<uint32_t> Peupler(X* xi, std::mt19937& alea) {
  std::vector<uint32_t> crees;
  if constexpr (std::is_same_v<X, TXiPublicationSurInternet>) {
    // Each load deletes the settings outside the default tree: three texts of the tree changed by a user instead.
    for (uint32_t n : *xi) {
      TypePublicationSurInternet e = *xi->Contenu(n);
      if (e.TypeVariable != TypeHttpString || crees.size() == 3) continue;
      Hasard(e.Valeur, alea);
      Hasard(e.Publie, alea);
      e.Modifie = true;
      xi->EcrireArticle(n, e);
      crees.push_back(n);
    }
    return crees;
  }
  for (int i = 0; i < 3; ++i) {
    ArticleDe<X> article;
    xi->InitialiserArticle(article);
    Hasard(article, alea);
    // Articles of the session only (local courses and relations) are never stored.
    if constexpr (requires { article.Persistance; }) article.Persistance = {};
    xi->EcrireIdent(&article, 0);
    ReferencesAuHasard(xi, article, alea);
    try {
      crees.push_back(xi->CreerArticle(article));
    } catch (const Exception&) {
    }
  }
  return crees;
}

// Once every table holds articles: each reference of the drawn articles drawn again among all the articles of its
// target (the default rows are left as made).
template <class X>
void Relier(X* xi, const std::vector<uint32_t>& crees, std::mt19937& alea) {
  if constexpr (std::is_same_v<X, TXiPublicationSurInternet>) return;
  for (uint32_t n : crees) {
    ArticleDe<X> article = *xi->Contenu(n);
    ReferencesAuHasard(xi, article, alea);
    xi->EcrireArticle(n, article);
  }
}

// Takes out the articles whose drawn values cannot be stored (a conversion error on writing: an article number of a
// table the draw did not know as a reference, a pair of genre and number that names nothing); answers how many.
template <class X>
int Ecarter(X* xi, TNetXi* net) {
  std::vector<uint32_t> ecartes;
  for (uint32_t n : *xi) {
    void* enregistrement = net->AllouerEnregistrement();
    TRef<IResultat> erreurs;
    bool ecrit = true;
    try {
      net->ConvertirArticle(n, enregistrement, erreurs);
    } catch (const Exception&) {
      ecrit = false;
    }
    net->LibererEnregistrement(enregistrement);
    // A reference to an article taken out before is refused as well.
    if (!ecrit || (erreurs && erreurs->EstErreur()) || !xi->ReferencementsInvalides(xi->Contenu(n)).empty())
      ecartes.push_back(n);
  }
  for (uint32_t n : ecartes) xi->SupprimerArticleLocal(n);
  return static_cast<int>(ecartes.size());
}

TNetXi* NetTable(TNetBaseZK& net, std::string_view table) {
  const auto& liste = TNetBaseZK::ListeInscription();
  for (size_t i = 0; i < liste.size(); ++i)
    if (liste[i].Table == table) return net.GetNetTableInscrite(i);
  return nullptr;
}

// Whether the stored row keeps that field of the article: a resource keeps only the fields of its genre's groups.
template <class T>
bool ChampStocke(const T&, const std::string&) {
  return true;
}
bool ChampStocke(const TypeRessource& r, const std::string& champ) {
  static const std::map<std::string, std::set<TypeGenreRessource>> groupes = [] {
    const std::pair<std::string_view, std::set<TypeGenreRessource>> listes[] = {
        {"QuotiteService QuotiteT1 QuotiteT1MaxHebdo QuotiteT1MaxCycle QuotiteT2 QuotiteT3 NombreMoisDeTravail "
         "QuotiteMensuelle ModeCalculHS NumeroCivilite NumeroStatut Prenom Email NomJF Adresse.Adresse1 "
         "Adresse.Adresse2 Adresse.Adresse3 Adresse.Adresse4 Adresse.CodePostal Adresse.Ville Adresse.NumeroPays "
         "Adresse.NumeroProvince Telephone.Portable.Indicatif Telephone.Portable.Numero InfoNaissance.Date "
         "JoursParAnMaximum JoursParSemaineMaximum DemiJoursParSemaineMaximum AvecReceptionSMS AvecReceptionEMAIL",
         {Professeur}},
        {"Telephone.Fixe", {Professeur, Salle}},
        {"NombreSalles NumeroSite AccessibleALaReservation", {Salle}},
        {"NumeroCalendrier LiensSelonEleves", {Groupe, Classe, TD, Option}},
        {"NumeroMaquetteReleve NumeroMaquetteBulletin", {Classe}},
        {"HorsEnseignement", {TD}}};
    std::map<std::string, std::set<TypeGenreRessource>> g;
    for (const auto& [noms, genres] : listes) {
      std::istringstream flux{std::string(noms)};
      for (std::string nom; flux >> nom;) g[nom] = genres;
    }
    return g;
  }();
  const auto it = groupes.find(champ);
  return it == groupes.end() || it->second.contains(r.Genre);
}

// "Table.Field" of every field that differs between the two bases, and of the tables not read back whole.
template <class X>
void Comparer(const char* table, X* a, X* b, std::map<std::string, int>& differences) {
  for (uint32_t n : *a) {
    const ArticleDe<X>* x = a->Contenu(n);
    const uint32_t m = b->NumeroDIdent(a->LireIdent(x));
    if (m == 0) {
      ++differences[std::string(table) + " (article not read back)"];
      continue;
    }
    std::set<std::string> champs;
    Differences(*x, *b->Contenu(m), "", champs);
    for (const std::string& champ : champs)
      if (ChampStocke(*x, champ)) ++differences[std::string(table) + "." + champ];
  }
}

// The fields that the stored layouts do not hold or that reading derives, with the reason.
const std::map<std::string, std::string>& ChampsNonRelus() {
  static const std::string kCoursNonStocke = "not in the stored course layout: 0 on reading";
  static const std::string kLienRessources =
      "not stored: set on reading from the linked resources, or kept for display";
  static const std::map<std::string, std::string> champs = {
      {"CopieGroupeUtilisateur.NoOriginal", "the number of the group in the user base, found again on reading"},
      {"CopieUtilisateur.NoOriginal", "the number of the user in the user base, found again on reading"},
      {"Cours.AnciennePlace", kCoursNonStocke},
      {"Cours.CauseReparation", kCoursNonStocke},
      {"Cours.CouleurRegroupement", kCoursNonStocke},
      {"Cours.Familles", kCoursNonStocke},
      {"Cours.NumeroCoursCopie", kCoursNonStocke},
      {"Cours.NumeroRessourceEchec", kCoursNonStocke},
      {"Cours.RaisonEchec", "always stored as undetermined and not read"},
      {"LettreType.EstExtrait", "set on reading"},
      {"MotifAnnulation.EstDefaut", "one default reason: each load leaves the flag on the lowest-numbered one only"},
      {"RelationCours.Genre", "the genre of the linked resource, set on reading"},
      {"RelationRessources.CodeRessource1", kLienRessources},
      {"RelationRessources.CodeRessource2", kLienRessources},
      {"RelationRessources.NomRessource1", kLienRessources},
      {"RelationRessources.NomRessource2", kLienRessources},
      {"RelationRessources.GenreRessource1", kLienRessources},
      {"RelationRessources.GenreRessource2", kLienRessources},
      {"RelationRessources.EstExtrait", kLienRessources},
      {"RelationRessources.EstVisualisable", kLienRessources},
      {"RelationRessources.ValeurTriRessource", kLienRessources},
      {"RelationRessources.ValeurTriRessource2", kLienRessources},
      {"RelationRessources.ValeurTriRessource3", kLienRessources},
      {"RelationRessources.ValeurTriRessource4", kLienRessources},
      {"Ressource.CauseReparation", "not stored"},
      {"Ressource.InfosProfesseur", "not stored"},
      {"SMSEnvoye.NumeroCible", "a genre outside the genres of individuals leaves the reference unconverted (0)"},
      {"SMSEnvoye.NumeroDestinataire",
       "a genre outside the genres of individuals leaves the reference unconverted (0)"},
      {"Sorelo.Synchronise", "held in memory only"},
      {"SourceImportAuto.CauseErreur", "held in memory only"},
      {"SourceImportAuto.LignesOK", "held in memory only"},
  };
  return champs;
}

TEST(AllerRetourChamps, ChaqueChampDeChaqueTableSurvit) {
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  const std::string chemin = (dossier / "Champs.zek").string();
  std::mt19937 alea(90);
  TPlanningEssai p;
  TBaseXiZK& x = *p.Xi;
  x.CreerArticlesInitiaux(nullptr, false);
  // A table whose articles need articles of a later table is drawn again once every table holds some.
  std::map<std::string, std::vector<uint32_t>> crees;
  for (int tour = 0; tour < 2; ++tour) {
#define KORVO_PEUPLER(T) \
  if (crees[#T].empty()) crees[#T] = Peupler(x.Xi##T, alea);
    KORVO_TABLES_PLANNING(KORVO_PEUPLER)
  }
#define KORVO_RELIER(T) Relier(x.Xi##T, crees[#T], alea);
  KORVO_TABLES_PLANNING(KORVO_RELIER)
  // Until every article left can be stored (taking one out can leave another's reference without target).
  std::map<std::string, int> ecartes;
  for (int tour = 0, n = 1; n > 0 && tour < 10; ++tour) {
    n = 0;
#define KORVO_ECARTER(T)                   \
  if (TNetXi* net = NetTable(p.Net, #T)) { \
    const int e = Ecarter(x.Xi##T, net);   \
    ecartes[#T] += e;                      \
    n += e;                                \
  }
    KORVO_TABLES_PLANNING(KORVO_ECARTER)
  }
  // Every stored table keeps drawn articles.
  std::string sansArticle;
#define KORVO_SANS_ARTICLE(T) \
  if (NetTable(p.Net, #T) && static_cast<int>(crees[#T].size()) <= ecartes[#T]) sansArticle += " " #T;
  KORVO_TABLES_PLANNING(KORVO_SANS_ARTICLE)
  EXPECT_TRUE(sansArticle.empty()) << "Tables without a drawn article:" << sansArticle;
  const TRef<IResultat> ecriture = p.Net.Creer(chemin);
  EXPECT_TRUE(SansErreur(ecriture)) << TexteResultat(ecriture).substr(0, 3000);
  p.Net.Fermer();
  TPlanningEssai relue;
  TRef<IResultat> lecture;
  try {
    lecture = relue.Net.LireFichier(chemin, GOF_LectureEcriture);
  } catch (const EResultat& e) {
    FAIL() << TexteComplet(e.Resultat()).substr(0, 3000);
  }
  EXPECT_TRUE(SansErreur(lecture)) << TexteResultat(lecture).substr(0, 3000);
  std::map<std::string, int> differences;
#define KORVO_COMPARER(T) Comparer(#T, x.Xi##T, relue.Xi->Xi##T, differences);
  KORVO_TABLES_PLANNING(KORVO_COMPARER)
  std::string perdus;
  for (const auto& [champ, nombre] : differences)
    if (!ChampsNonRelus().contains(champ)) perdus += "\n  " + champ + " (" + std::to_string(nombre) + ")";
  EXPECT_TRUE(perdus.empty()) << "Fields not read back as written:" << perdus;
}

// A new room stands on the default site and keeps it through a save and a reload; a teacher's colour and a group's
// protection come back as they were.
TEST(AllerRetourChamps, NouvelleSalleProfesseurEtGroupe) {
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  const std::string chemin = (dossier / "Salle.zek").string();
  TypeRessource salle, prof, groupe;
  uint32_t site = 0;
  {
    TPlanningEssai p;
    p.Xi->CreerArticlesInitiaux(nullptr, false);
    site = p.Xi->XiSite->NumeroParDefaut(false);
    ASSERT_NE(site, 0u);
    p.Ressources()->InitialiserArticleDeGenre(salle, Salle);
    salle.Nom = "B12";
    EXPECT_EQ(salle.NumeroSite, site);
    p.Ressources()->InitialiserArticleDeGenre(prof, Professeur);
    prof.Nom = "Durand";
    prof.NumeroCivilite = p.Xi->XiCivilite->ChercherParNom("Mme");
    prof.Couleur = 0x00123456;
    prof.Protection = AccesProtege;
    p.Ressources()->InitialiserArticleDeGenre(groupe, Groupe);
    groupe.Nom = "G1";
    groupe.Protection = AccesProtege;
    for (TypeRessource* r : {&salle, &prof, &groupe})
      r->Ident = p.Ressources()->IdentDeNumero(p.Ressources()->CreerArticle(*r));
    ASSERT_TRUE(SansErreur(p.Net.Creer(chemin)));
  }
  TPlanningEssai relue;
  ASSERT_TRUE(SansErreur(relue.Net.LireFichier(chemin, GOF_LectureEcriture)));
  for (const TypeRessource* r : {&salle, &prof, &groupe}) {
    const TypeRessource* lue = relue.Ressources()->Contenu(relue.Ressources()->NumeroDIdent(r->Ident));
    ASSERT_TRUE(lue) << r->Nom;
    EXPECT_EQ(lue->NumeroSite, r->NumeroSite) << r->Nom;
    EXPECT_EQ(lue->Couleur, r->Couleur) << r->Nom;
    EXPECT_EQ(lue->Protection, r->Protection) << r->Nom;
  }
}

}  // namespace
}  // namespace korvo::tests
