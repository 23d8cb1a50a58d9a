// The simple checks of the planning tables, one row each: a generated planning damaged by the row (its table clean
// before), the exact report line with options 8 (nothing changed), the line and its repair with options 9, and
// nothing more (or the same line, for a check that only reports) afterwards. The own repairs' services are doubles
// acting on the tables. Also: the served bases' instanciator gives post-read repairs to planning files only.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BaseEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_ProtectionCours.h"
#include "planning/schema/TableZK_QuotitesProfesseur.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_SMSEnvoye.h"
#include "planning/schema/Type_DemandeReservation.h"
#include "planning/stockage/NetBaseZK.h"
#include "planning/verification/ImplOptionsVerification.h"
#include "planning/verification/VerificateurBaseZK.h"
#include "planning/verification/VerificateurTable.h"
#include "planning/verification/Verification.h"
#include "planning/verification/VerificationsSimplesZK.h"
#include "serveur/InstanciateurBaseServeur.h"

namespace korvo::tests {
namespace {

constexpr uint32_t kAbsent = 999999;

std::unique_ptr<TBaseXiZK> Planning() {
  InitialiserVerification();
  InitialiserRequetesPlanning();
  std::unique_ptr<TBaseXiZK> base = TBaseXiZK::Construire("Genere", TRef<IGestionUtilisateurConnecte>());
  GenererPlanning(*base, TProfilPlanning::Evaluation());
  return base;
}

// The report of the table's simple checks; empty when none.
std::string Rapport(TVerificateurTable& verificateur, uint8_t options) {
  TRef<IOptionsVerificationRapports> o = CreerOptionsVerification(options);
  TRef<IErreur> constats = verificateur.VerifierSpecifiques(o.get(), {});
  return constats ? constats->GetTexte() : std::string();
}

int32_t NonPlace(TBaseXiZK& base) { return base.ParametresTemps->GetPlacesParSemaine(); }

// The first article of the table that satisfies the condition; 0 when none.
template <class Table, class Condition>
uint32_t Premier(Table* table, Condition condition) {
  for (uint32_t numero : *table)
    if (condition(numero)) return numero;
  return 0;
}

uint32_t RessourceDuGenre(TBaseXiZK& base, TypeGenreRessource genre) {
  return Premier(base.XiRessource, [&](uint32_t n) { return base.XiRessource->Contenu(n)->Genre == genre; });
}

uint32_t CreerDemande(TBaseXiZK& base, TypeEtatDemandeReservation etat) {
  TypeDemandeReservation demande;
  demande.EtatDemande = etat;
  return base.XiDemandeReservation->CreerArticleLocal(demande);
}

uint32_t CreerHistorique(TBaseXiZK& base, uint32_t demande, int32_t place) {
  TypeDemandeReservationHistoriqueCours historique;
  historique.NumeroDemande = demande;
  historique.DureeDemande = 2;
  historique.Place = place;
  return base.XiDemandeReservationHistoriqueCours->CreerArticleLocal(historique);
}

uint32_t CreerFamille(TBaseXiZK& base, TypeGenreFamilles genre) {
  TypeFamille famille;
  famille.Nom = "Essai";
  famille.Genres = static_cast<TypeGenresFamilles>(1u << genre);
  return base.XiFamille->CreerArticleLocal(famille);
}

uint32_t CreerRelationFamille(TBaseXiZK& base, uint32_t famille, uint32_t genre, uint32_t element) {
  TypeRelationFamille relation;
  relation.NumeroFamille = famille;
  relation.GenreFamille = static_cast<TypeGenreFamilles>(genre);
  relation.NumeroElement = element;
  return base.XiRelationFamille->CreerArticleLocal(relation);
}

uint32_t NouveauResponsable(TBaseXiZK& base) {
  TypeResponsable responsable;
  responsable.Nom = "Essai";
  return base.XiResponsable->CreerArticleLocal(responsable);
}

uint8_t Octet(const bool& valeur) {
  uint8_t octet;
  std::memcpy(&octet, &valeur, 1);
  return octet;
}

// The services' doubles: they act on the tables and note each call.
class TServicesDoubles : public TServicesReparationsZK {
 public:
  TServicesDoubles(TBaseXiZK& base, std::vector<std::string>& appels) : FBase(base), FAppels(appels) {}
  void ModifierCiviliteEleve(uint32_t, uint32_t) override { FAppels.push_back("civilite eleve"); }
  void ModifierCiviliteResponsable(uint32_t, uint32_t) override { FAppels.push_back("civilite responsable"); }
  void ModifierCiviliteProfesseur(uint32_t, uint32_t) override { FAppels.push_back("civilite professeur"); }
  void SupprimerCivilite(uint32_t) override { FAppels.push_back("suppression civilite"); }
  void ModifierGenreEtablissement(uint32_t etablissement, uint32_t genre) override {
    FAppels.push_back("etablissement " + std::to_string(etablissement) + " genre " + std::to_string(genre));
    TypeEtablissement e = *FBase.XiEtablissement->Contenu(etablissement);
    e.NumeroGenreEtablissement = genre;
    FBase.XiEtablissement->Modifier(etablissement, e);
  }
  void SupprimerGenreEtablissement(uint32_t genre) override {
    FAppels.push_back("suppression genre " + std::to_string(genre));
    FBase.XiGenreEtablissement->Supprimer(genre);
  }
  void SupprimerMatiere(uint32_t) override { FAppels.push_back("suppression matiere"); }
  void ModifierLibelleMatiere(uint32_t, const std::string&) override { FAppels.push_back("libelle matiere"); }

 private:
  TBaseXiZK& FBase;
  std::vector<std::string>& FAppels;
};

class ControlesSimplesZK : public ::testing::Test {
 protected:
  void SetUp() override {
    FAncienne = FabriqueServicesReparationsZK();
    FabriqueServicesReparationsZK() = [this](TBaseXiZK& base) {
      return std::make_unique<TServicesDoubles>(base, Appels);
    };
  }
  void TearDown() override { FabriqueServicesReparationsZK() = FAncienne; }
  std::vector<std::string> Appels;
  TFabriqueServicesReparationsZK FAncienne;
};

// What a row damaged: the article reported and an article it involves.
struct TDommage {
  uint32_t Numero = 0;
  uint32_t Lie = 0;
};

struct TCas {
  std::string Verification;  // the check's registered class name
  std::function<TXiClientServeur_*(TBaseXiZK&)> Table;
  std::function<TDommage(TBaseXiZK&)> Abimer;
  std::function<std::string(uint32_t)> Message;
  std::string SuiteReparation;  // what the repair adds to the line
  // The repair done (nil: the check only reports, the article stays as it is).
  std::function<bool(TBaseXiZK&, const TDommage&)> Repare;
};

TEST_F(ControlesSimplesZK, ChaqueControleSignalePuisRepare) {
  const std::string suppression = "\r\nSuppression article effectuée";
  const std::string modification = "\r\nModification article effectuée";
  auto avecNumero = [](std::string avant, std::string apres) {
    return [avant, apres](uint32_t n) { return avant + std::to_string(n) + apres; };
  };
  auto texte = [](std::string t) { return [t](uint32_t) { return t; }; };
  auto absent = [](auto table) {
    return [table](TBaseXiZK& b, const TDommage& d) { return !(b.*table)->Xi().ArticleExiste(d.Numero); };
  };
  auto envoiSms = [](bool cible, int32_t genre) {
    return [cible, genre](TBaseXiZK& b) {
      TypeSMSEnvoyeCP sms;
      sms.Texte = "Essai";
      (cible ? sms._GenreCible : sms._GenreDestinataire) = genre;
      (cible ? sms.NumeroCible : sms.NumeroDestinataire) = kAbsent;
      return TDommage{b.XiSMSEnvoye->CreerArticleLocal(sms)};
    };
  };

  const TCas cas[] = {
      {"TVerificateurDemandeReservationNumeroHistorique", [](TBaseXiZK& b) { return b.XiDemandeReservation; },
       [](TBaseXiZK& b) { return TDommage{CreerDemande(b, tdrDemandeValidee)}; },
       texte("Demande Annulée/Validée/Refusée sans historique cours affecté"), "", nullptr},
      {"TVerificateurDemandeReservationNumeroHistorique", [](TBaseXiZK& b) { return b.XiDemandeReservation; },
       [](TBaseXiZK& b) {
         const uint32_t demande = CreerDemande(b, tdrDemandeAttente);
         return TDommage{demande, CreerHistorique(b, demande, 0)};
       },
       texte("Demande en attente avec un historique cours affecté"), "", nullptr},
      {"TVerificateurDemandeReservationHistoriqueCoursPlace",
       [](TBaseXiZK& b) { return b.XiDemandeReservationHistoriqueCours; },
       [](TBaseXiZK& b) { return TDommage{CreerHistorique(b, CreerDemande(b, tdrDemandeValidee), NonPlace(b) + 3)}; },
       texte("Une place plus grande que NONPLACE"), modification,
       [](TBaseXiZK& b, const TDommage& d) {
         return b.XiDemandeReservationHistoriqueCours->Contenu(d.Numero)->Place == NonPlace(b);
       }},
      {"TVerificateurFormatImpressionPerso", [](TBaseXiZK& b) { return b.XiFormatImpression; },
       [](TBaseXiZK& b) {
         TypeFormatImpression format;
         format.NomDuFormat = "Sans fichier";
         format.NumeroFichierExterne = kAbsent;
         return TDommage{b.XiFormatImpression->CreerArticleLocal(format)};
       },
       avecNumero("Les parametres d'impression  n°", " référence un fichier externe inexistant"), suppression,
       absent(&TBaseXiZK::XiFormatImpression)},
      {"TVerificateurFormatImpressionPerso", [](TBaseXiZK& b) { return b.XiFormatImpression; },
       [](TBaseXiZK& b) {
         TypeFichierExterne fichier;
         fichier.Genre = 5;
         fichier.CheminRelatif = "format.xml";
         TypeFormatImpression format;
         format.NomDuFormat = "Modele";
         format.GenreFormat = GFI_Modele;
         format.NumeroFichierExterne = b.XiFichierExterne->CreerArticleLocal(fichier);
         return TDommage{b.XiFormatImpression->CreerArticleLocal(format)};
       },
       avecNumero("Les parametres d'impression n°", " référence un fichier du mauvais genre"), suppression,
       absent(&TBaseXiZK::XiFormatImpression)},
      {"TVerificateurGenreEtablissementVide", [](TBaseXiZK& b) { return b.XiGenreEtablissement; },
       [](TBaseXiZK& b) {
         const uint32_t genre = b.XiGenreEtablissement->CreerArticleLocal(TypeGenreEtablissement{});
         TypeEtablissement e;
         e.Nom = "Annexe";
         e.NumeroGenreEtablissement = genre;
         const uint32_t etablissement = b.XiEtablissement->CreerArticleLocal(e);
         return TDommage{genre, etablissement};
       },
       avecNumero("Le genre établissement n°", " a un libellé vide."), "",
       [this](TBaseXiZK& b, const TDommage& d) {
         return !b.XiGenreEtablissement->Xi().ArticleExiste(d.Numero) &&
                b.XiEtablissement->Contenu(d.Lie)->NumeroGenreEtablissement == 0 &&
                Appels == std::vector<std::string>{"etablissement " + std::to_string(d.Lie) + " genre 0",
                                                   "suppression genre " + std::to_string(d.Numero)};
       }},
      {"TVerificateurMatiereBoolean", [](TBaseXiZK& b) { return b.XiMatiere; },
       [](TBaseXiZK& b) {
         TypeMatiere matiere;
         matiere.CodeMatiere = "ESSAIB";
         matiere.Libelle = "Booléens";
         const uint8_t deux = 2;
         std::memcpy(&matiere.EstPublie, &deux, 1);
         return TDommage{b.XiMatiere->CreerArticleLocal(matiere)};
       },
       avecNumero("La matière n°", " a un champ de type booléen dont l'ORD ne vaut ni 0 ni 1."), modification,
       [](TBaseXiZK& b, const TDommage& d) {
         const TypeMatiere* m = b.XiMatiere->Contenu(d.Numero);
         return Octet(m->EstPublie) == 1 && Octet(m->NonImprimable) == 0;
       }},
      {"TVerificateurCoursDeMemoCours", [](TBaseXiZK& b) { return b.XiMemoCours; },
       [](TBaseXiZK& b) {
         TypeMemoCours memo;
         memo.Texte = "Orphelin";
         return TDommage{b.XiMemoCours->CreerArticleLocal(memo)};
       },
       avecNumero("Le mémo cours n°", " n'a pas de cours associé."), suppression, absent(&TBaseXiZK::XiMemoCours)},
      {"TVerificateurParenteCoursDeProtectionCours", [](TBaseXiZK& b) { return b.XiProtectionCours; },
       [](TBaseXiZK& b) {
         TypeProtectionCours protection;
         protection.NumeroCours = Premier(b.XiCours, [&](uint32_t n) { return b.XiCours->EstCoursFils(n); });
         EXPECT_NE(protection.NumeroCours, 0u) << "aucun cours fils";
         return TDommage{b.XiProtectionCours->CreerArticleLocal(protection)};
       },
       texte("NumeroCours est cours fils"), suppression, absent(&TBaseXiZK::XiProtectionCours)},
      {"TVerificateurQuotitesGenre", [](TBaseXiZK& b) { return b.XiQuotitesProfesseur; },
       [](TBaseXiZK& b) {
         TypeQuotitesProfesseur quotite;
         quotite.NumeroProfesseur = RessourceDuGenre(b, Salle);
         EXPECT_NE(quotite.NumeroProfesseur, 0u) << "aucune salle";
         return TDommage{b.XiQuotitesProfesseur->CreerArticleLocal(quotite)};
       },
       texte("Une quotite ne peut être associée qu'à une ressource du genre professeur"), suppression,
       absent(&TBaseXiZK::XiQuotitesProfesseur)},
      {"TVerificateurRelationAnnulationCoursRessourceDomaine",
       [](TBaseXiZK& b) { return b.XiRelationAnnulationCoursRessource; },
       [](TBaseXiZK& b) {
         TypeAnnulationCours annulation;
         annulation.DomaineAnnulation = TypeDomaine::Intervalle(1, 5);
         annulation.Duree = 2;
         TypeRelationAnnulationCoursRessource relation;
         relation.NumeroAnnulationCours = b.XiAnnulationCours->CreerArticleLocal(annulation);
         relation.NumeroRessource = RessourceDuGenre(b, Professeur);
         relation.DomaineRelation = TypeDomaine::Intervalle(3, 10);
         return TDommage{b.XiRelationAnnulationCoursRessource->CreerArticleLocal(relation)};
       },
       texte("Domaine AnnulationCoursRessource plus grand que le domaine AnnulationCours"), modification,
       [](TBaseXiZK& b, const TDommage& d) {
         return b.XiRelationAnnulationCoursRessource->Contenu(d.Numero)->DomaineRelation ==
                TypeDomaine::Intervalle(3, 5);
       }},
      {"TVerificateurNiveauDeRelationEleveResponsable", [](TBaseXiZK& b) { return b.XiRelationEleveResponsable; },
       [](TBaseXiZK& b) {
         TypeRelationEleveResponsable relation;
         relation.NumeroEleve = *b.XiEleve->begin();
         relation.NumeroResponsable = NouveauResponsable(b);
         relation.Niveau = 3;
         return TDommage{b.XiRelationEleveResponsable->CreerArticleLocal(relation)};
       },
       texte("Niveau incorrect"), suppression, absent(&TBaseXiZK::XiRelationEleveResponsable)},
      {"TVerificateurNiveauDeRelationEleveResponsable", [](TBaseXiZK& b) { return b.XiRelationEleveResponsable; },
       [](TBaseXiZK& b) {
         TypeRelationEleveResponsable relation;
         relation.NumeroEleve = *b.XiEleve->begin();
         relation.NumeroResponsable = NouveauResponsable(b);
         relation.Niveau = 0;
         return TDommage{b.XiRelationEleveResponsable->CreerArticleLocal(relation)};
       },
       texte("Niveau incorrect"), suppression, absent(&TBaseXiZK::XiRelationEleveResponsable)},
      // The family classifies courses: only the parent course is at fault.
      {"TVerificateurCoursPere", [](TBaseXiZK& b) { return b.XiRelationFamille; },
       [](TBaseXiZK& b) {
         const uint32_t pere = Premier(b.XiCours, [&](uint32_t n) { return b.XiCours->EstCoursPere(n); });
         EXPECT_NE(pere, 0u) << "aucun cours père";
         return TDommage{CreerRelationFamille(b, CreerFamille(b, GF_Cours), GF_Cours, pere)};
       },
       texte("Problème avec une relation famille sur un cours père"), suppression,
       absent(&TBaseXiZK::XiRelationFamille)},
      {"TVerificateurCoherenceGenreFamille", [](TBaseXiZK& b) { return b.XiRelationFamille; },
       [](TBaseXiZK& b) {
         return TDommage{CreerRelationFamille(b, CreerFamille(b, GF_Eleves), GF_Matieres, *b.XiMatiere->begin())};
       },
       avecNumero("Problème de genre avec la relation famille n°", ""), suppression,
       absent(&TBaseXiZK::XiRelationFamille)},
      {"TVerificateurCoherenceGenreFamille", [](TBaseXiZK& b) { return b.XiRelationFamille; },
       [](TBaseXiZK& b) { return TDommage{CreerRelationFamille(b, CreerFamille(b, GF_Eleves), GF_Eleves, kAbsent)}; },
       avecNumero("Problème de genre avec la relation famille n°", ""), suppression,
       absent(&TBaseXiZK::XiRelationFamille)},
      {"TVerificateurCoherenceGenreFamille", [](TBaseXiZK& b) { return b.XiRelationFamille; },
       [](TBaseXiZK& b) { return TDommage{CreerRelationFamille(b, CreerFamille(b, GF_Eleves), 16, 1)}; },
       avecNumero("Problème de genre avec la relation famille n°", ""), suppression,
       absent(&TBaseXiZK::XiRelationFamille)},
      {"TVerificateurDestinataireDeSMSEnvoye", [](TBaseXiZK& b) { return b.XiSMSEnvoye; }, envoiSms(false, 1),
       texte("NumeroDestinataire incorrect"), suppression, absent(&TBaseXiZK::XiSMSEnvoye)},
      {"TVerificateurCibleDeSMSEnvoye", [](TBaseXiZK& b) { return b.XiSMSEnvoye; }, envoiSms(true, 2),
       texte("NumeroCible incorrect"), suppression, absent(&TBaseXiZK::XiSMSEnvoye)},
      {"TVerificateurCibleDeLettreEnvoyee", [](TBaseXiZK& b) { return b.XiLettreEnvoyee; },
       [](TBaseXiZK& b) {
         TypeLettreEnvoyeeCP lettre;
         lettre._GenreCible = 0;
         lettre.NumeroCible = kAbsent;
         return TDommage{b.XiLettreEnvoyee->CreerArticleLocal(lettre)};
       },
       texte("NumeroCible incorrect"), suppression, absent(&TBaseXiZK::XiLettreEnvoyee)},
      // A resource's unavailability ending past the week and holding a week beyond the year.
      {"TVerificateurPlacesEtDomaine", [](TBaseXiZK& b) { return b.XiDisponibiliteRessource; },
       [](TBaseXiZK& b) {
         TypeDisponibiliteRessource indispo;
         indispo.NumeroRessource = RessourceDuGenre(b, Professeur);
         indispo.PlaceDebut = 2;
         indispo.PlaceFin = NonPlace(b) + 4;
         indispo.DomaineDisponibilite =
             TypeDomaine::DepuisValeur(TypeDomaine::Intervalle(1, 5).Valeur() | (1ull << 53));
         return TDommage{b.XiDisponibiliteRessource->CreerArticleLocal(indispo)};
       },
       avecNumero("Problème de place de fin avec indispo ressource n° ", ""), modification,
       [](TBaseXiZK& b, const TDommage& d) {
         const TypeDisponibiliteRessource* r = b.XiDisponibiliteRessource->Contenu(d.Numero);
         return r->PlaceDebut == 2 && r->PlaceFin == NonPlace(b) - 1 &&
                r->DomaineDisponibilite.Valeur() == TypeDomaine::Intervalle(1, 5).Valeur();
       }},
  };

  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Verification);
    Appels.clear();
    std::unique_ptr<TBaseXiZK> base = Planning();
    TRef<TVerificateurBaseZK> verificateur(Creer<TVerificateurBaseZK>(base.get(), uint8_t{4}, false).release());
    TXiClientServeur_* table = c.Table(*base);
    TVerificateurTable* verificateurTable = verificateur->GetVerificateurTable(table);
    ASSERT_NE(verificateurTable, nullptr);
    EXPECT_EQ(Rapport(*verificateurTable, OV_Complete), "");

    const TDommage d = c.Abimer(*base);
    ASSERT_NE(d.Numero, 0u);
    const uint32_t nombre = table->Xi().Nombre();
    const std::string ligne =
        c.Verification + ">" + table->NomTable() + ">" + std::to_string(d.Numero) + "> " + c.Message(d.Numero);
    // Reported, nothing changed.
    EXPECT_EQ(Rapport(*verificateurTable, OV_Complete), ligne + "\u00A4");
    EXPECT_EQ(table->Xi().Nombre(), nombre);
    EXPECT_TRUE(table->Xi().ArticleExiste(d.Numero));
    if (c.Repare) EXPECT_FALSE(c.Repare(*base, d));
    EXPECT_TRUE(Appels.empty());
    // Repaired, then nothing more to say; a check that only reports says the same again.
    if (!c.Repare) {
      EXPECT_EQ(Rapport(*verificateurTable, OV_Complete | OV_Reparer), ligne + "\u00A4");
      EXPECT_TRUE(table->Xi().ArticleExiste(d.Numero));
      EXPECT_EQ(Rapport(*verificateurTable, OV_Complete), ligne + "\u00A4");
      continue;
    }
    EXPECT_EQ(Rapport(*verificateurTable, OV_Complete | OV_Reparer), ligne + c.SuiteReparation + "\u00A4");
    EXPECT_TRUE(c.Repare(*base, d));
    EXPECT_EQ(Rapport(*verificateurTable, OV_Complete), "");
  }
}

// The post-read repairs are given to a planning file (format kind 4) only: another kind of file, or a stored base
// that is not a planning one, gets none.
TEST(PatcheursInstanciateurServeur, RienPourUnFichierQuiNEstPasUnPlanning) {
  InitialiserVerification();
  InitialiserRequetesPlanning();
  TGestionnaireInvocateursMultiples application;
  TRef<TInstanciateurBaseServeur> instanciateur(CreerRef<TInstanciateurBaseServeur>(application));
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Genre", TRef<IGestionUtilisateurConnecte>());
  TNetBaseZK planning(xi.get());
  for (const int32_t genre : {0, 1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(genre);
    planning.SetGenreFormatFichier(genre);
    EXPECT_EQ(instanciateur->GetPatcheurs(&planning).size(), genre == 4 ? 1u : 0u);
  }
  TBaseCompteurs compteurs;
  compteurs.SetGenreFormatFichier(4);
  EXPECT_TRUE(instanciateur->GetPatcheurs(&compteurs).empty());
}

}  // namespace
}  // namespace korvo::tests
