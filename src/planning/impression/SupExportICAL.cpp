#include "planning/impression/SupExportICAL.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>
#include <typeinfo>

#include "CommunProduits/ArchivagesEtSauvegardes/I_ExportICALAutomatique.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"
#include "Librairies/LibrairiesKorvo/Reglages/SauvegardeurXML.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "bases/ListeNetBases.h"
#include "bases/NetBase.h"
#include "planning/evaluation/RoutinesCours.h"
#include "planning/importexport/SupImportExportCours.h"
#include "planning/impression/SupEtablissement.h"
#include "planning/impression/SupImpressionChoixRendu.h"
#include "planning/impression/SupImpressionRessourcesGrille.h"
#include "planning/impression/impZK_CibleEtOptionsICAL.h"
#include "planning/placement/TableauIndices.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesAnnulationCours.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesMatieres.h"
#include "planning/requetes/RequetesSites.h"
#include "planning/requetes/RequetesVisuAnnulationCours.h"
#include "planning/requetes/RequetesVisuTypologieCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_ExportICAL.h"
#include "planning/schema/ParametresZK_LibelleHeure.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_JourFerie.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"
#include "serialisation/Valeurs/MethodesDomaine.h"
#include "serialisation/Valeurs/SupJour.h"
#include "serialisation/Valeurs/SupMethodesDomaine.h"

namespace korvo {

namespace {

using R = TRenduCoursZK;

constexpr int32_t kDerniereSemaine = 55;

std::string DeuxChiffres(int32_t AValeur) {
  char t[8];
  std::snprintf(t, sizeof t, "%02d", AValeur);
  return t;
}

std::string TexteDate(TDateTime ADate) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(ADate, a, m, j);
  char t[16];
  std::snprintf(t, sizeof t, "%04d%02d%02d", a, m, j);
  return t;
}

// 'yyyymmdd"T"hhnnss', with "Z" for a UTC time.
std::string TexteDateHeure(TDateTime ADate, bool AUtc) {
  int32_t h = 0, mi = 0, s = 0, ms = 0;
  DecoderHeure(ADate, h, mi, s, ms);
  return TexteDate(ADate) + "T" + DeuxChiffres(h) + DeuxChiffres(mi) + DeuxChiffres(s) + (AUtc ? "Z" : "");
}

std::tm TempsLocal(std::time_t AT) {
  std::tm tm{};
  localtime_r(&AT, &tm);
  return tm;
}

std::string DateLocale(std::time_t AT, char ASeparateur) {
  const std::tm tm = TempsLocal(AT);
  char t[16];
  std::snprintf(t, sizeof t, "%02d%c%02d%c%04d", tm.tm_mday, ASeparateur, tm.tm_mon + 1, ASeparateur,
                tm.tm_year + 1900);
  return t;
}

std::string HorodatageUtc(std::time_t AT) {
  std::tm tm{};
  gmtime_r(&AT, &tm);
  char t[24];
  std::strftime(t, sizeof t, "%Y%m%dT%H%M%SZ", &tm);
  return t;
}

// A stored local time as UTC in the machine's zone; a time the zone refuses, or without a zone, is taken as UTC.
std::string ModificationUtc(TDateTime ATemps, const TFuseauHoraire* AFuseau) {
  TDateTime utc = ATemps;
  if (AFuseau != nullptr && !TMethodesFuseauHoraire::TryTempsEnTempsUtc(ATemps, *AFuseau, utc)) utc = ATemps;
  return TexteDateHeure(utc, true);
}

std::string Joindre(const std::vector<std::string>& ATextes, std::string_view ASeparateur) {
  std::string r;
  for (const std::string& t : ATextes) {
    if (t.empty()) continue;
    if (!r.empty()) r += ASeparateur;
    r += t;
  }
  return r;
}

std::vector<std::string> Lignes(const std::string& ATexte) {
  std::vector<std::string> lignes;
  std::string courante;
  for (char c : ATexte) {
    if (c == '\r') continue;
    if (c == '\n') {
      lignes.push_back(courante);
      courante.clear();
    } else {
      courante += c;
    }
  }
  lignes.push_back(courante);
  return lignes;
}

void Journaliser(bool ASucces) {
  if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->EcrireEvenement(
        LireChaine(SupExportICAL_RS_Categorie),
        LireChaine(ASucces ? I_JournalEvenements_RS_PrioriteInfo : I_JournalEvenements_RS_PrioriteErreur),
        LireChaine(SupExportICAL_RS_ExportAutoICAL),
        LireChaine(ASucces ? SupExportICAL_RS_Succes : SupExportICAL_RS_Echec), 1);
}

const char* CleReglages(TypeGenreRessourceImp AGenre) {
  switch (AGenre) {
    case ProfesseurImp:
      return "ImpEnseignantAutoIcal";
    case GroupeImp:
      return "ImpGroupeAutoICal";
    case ClasseImp:
      return "ImpDiplomeAutoIcal";
    case SalleImp:
      return "ImpSalleAutoIcal";
    case EleveImp:
      return "ImpEtudiantAutoIcal";
    default:
      return nullptr;
  }
}

// An absolute folder without "..": anything else is refused (the folder comes from the remotely set parameters).
bool RepertoireAdmissible(const std::string& ARepertoire) {
  const std::filesystem::path p(ARepertoire);
  if (ARepertoire.empty() || !p.is_absolute()) return false;
  return std::none_of(p.begin(), p.end(), [](const std::filesystem::path& e) { return e == ".."; });
}

}  // namespace

// ---- TListeExportIcalZK ----

TListeExportIcalZK::TListeExportIcalZK(std::span<const uint32_t> ANumeros)
    : FListeAExporter(std::make_unique<TTableauIndices>()) {
  for (uint32_t n : ANumeros) FListeAExporter->Ajouter(n);
}

TListeExportIcalZK::~TListeExportIcalZK() = default;

// ---- TXiCoursExport ----

TExportIcalZK::TXiCoursExport::TXiCoursExport() {
  IndexCle = CreerIndex({"NumeroCours", "NumeroSemaine", "NumeroRessourcePrincipale"}, true);
}

bool TExportIcalZK::TXiCoursExport::Ajouter(uint32_t ANumeroCours, uint32_t ANumeroSemaine,
                                            uint32_t ANumeroRessourcePrincipale) {
  const TypeCoursExport cle{0, ANumeroCours, ANumeroSemaine, ANumeroRessourcePrincipale};
  if (!IndexCle->ArticlesDeCle(cle, 3).empty()) return false;
  Creer(cle);
  return true;
}

// ---- TExportIcalZK ----

// What one run shares: the base, its time parameters, the machine's zone.
struct TExportIcalZK::TContexte {
  explicit TContexte(TBaseXiZK& ABase) : Base(ABase), Requetes(RequetesImpression(ABase)) {}
  TBaseXiZK& Base;
  TRequetesZK& Requetes;
  TDateTime PremiereDate;
  int32_t PlacesParJour = 1;
  int32_t PlacesParSemaine = 0;
  int32_t PremierJour = 1;
  int32_t DernierJour = 1;
  bool AvecFuseau = false;
  TFuseauHoraire Fuseau;
  std::time_t Maintenant = 0;
  std::string Horodatage;
  // For a student export, the student whose calendar is built.
  uint32_t Eleve = 0;
  // The useful resources of the calendar being built.
  const TTableauIndices* Utiles = nullptr;
};

TExportIcalZK::TExportIcalZK(const TypeDomaine& ADomaine, const TRenduCoursZK* ARenduCours,
                             const std::string& ARepertoire, bool AAvecDateCreation, bool AGestionFuseauHoraire,
                             bool AEstEleve, bool AIgnorerCalendrierVide)
    : TExportIcalZK(ADomaine, ARenduCours, ARenduCours, ARepertoire, AAvecDateCreation, AGestionFuseauHoraire,
                    AEstEleve, AIgnorerCalendrierVide) {}

TExportIcalZK::TExportIcalZK(const TypeDomaine& ADomaine, const TRenduCoursZK* ARenduEvenement,
                             const TRenduCoursZK* ARenduCours, const std::string& ARepertoire, bool AAvecDateCreation,
                             bool AGestionFuseauHoraire, bool AEstEleve, bool AIgnorerCalendrierVide)
    : TExportIcal(ADomaine, ARepertoire, AAvecDateCreation, AGestionFuseauHoraire),
      FEstEleve(AEstEleve),
      FRenduCours(ARenduCours),
      FRenduEvenement(ARenduEvenement),
      FIgnorerCalendrierVide(AIgnorerCalendrierVide) {}

TExportIcalZK::~TExportIcalZK() = default;

TypeParametresAffichage TExportIcalZK::ParametresAffichage() const { return {PAI_NomTDOpt, PAI_NomDiplome}; }

bool TExportIcalZK::GenererICAL(const TListeExportIcal& AListeAExporter, TypeOptionsFiltreCours AFiltreCours,
                                bool ANomFichierAvecUID, bool ANomFichierAvecCleUnique) {
  const auto& liste = dynamic_cast<const TListeExportIcalZK&>(AListeAExporter);
  FNomFichierAvecUID = ANomFichierAvecUID;
  FNomFichierAvecCleUnique = ANomFichierAvecCleUnique;
  const TCardinalDynArray numeros = liste.FListeAExporter->VersTableau();
  return Generer(numeros, AFiltreCours, false, false, nullptr);
}

bool TExportIcalZK::GenererICALTableauRessource(std::span<const uint32_t> ANumeros, TypeOptionsFiltreCours AFiltreCours,
                                                bool ANomFichierAvecUID, bool ANomFichierAvecCleUnique) {
  FNomFichierAvecUID = ANomFichierAvecUID;
  FNomFichierAvecCleUnique = ANomFichierAvecCleUnique;
  return Generer(ANumeros, AFiltreCours, true, true, nullptr);
}

bool TExportIcalZK::GenererFluxICAL(std::span<const uint32_t> ANumeros, TypeOptionsFiltreCours AFiltreCours,
                                    std::vector<std::string>& ATextes) {
  ATextes.clear();
  return Generer(ANumeros, AFiltreCours, true, false, &ATextes);
}

bool TExportIcalZK::Generer(std::span<const uint32_t> ANumeros, TypeOptionsFiltreCours AFiltreCours,
                            bool AParRessources, bool AElargir, std::vector<std::string>* ATextes) {
  FAvecCoursAnnules = FiltreContient(AFiltreCours, TypeOptionFiltreCours::impAvecCoursAnnules);
  TBaseXiZK& base = BaseZKEnCours();
  TContexte contexte(base);
  contexte.PremiereDate = base.ParametresTemps->GetPremiereDate();
  contexte.PlacesParJour = std::max(1, base.ParametresTemps->GetPlacesParJour());
  contexte.PlacesParSemaine = base.ParametresTemps->GetPlacesParSemaine();
  contexte.PremierJour = base.ParametresTemps->GetJoursOuvres().RecupererLePremierJourOuvre();
  contexte.DernierJour = base.ParametresTemps->GetJoursOuvres().RecupererLeDernierJourOuvre();
  contexte.AvecFuseau = TMethodesFuseauHoraire::FuseauMachine(contexte.Fuseau);
  contexte.Maintenant = Horloge ? Horloge() : std::time(nullptr);
  contexte.Horodatage = HorodatageUtc(contexte.Maintenant);

  TCurseurSauve<TypeRessource> curseurRessource(base.XiRessource);
  TCurseurSauve<TypeEleve> curseurEleve(base.XiEleve);
  TCurseurSauve<TypeCours> curseurCours(base.XiCours);

  TypeRessourcesParGrille grilles;
  if (!FEstEleve) {
    if (AParRessources)
      ConstruireRessourcesParGrilleDeRessources(ANumeros, AFiltreCours, grilles, AElargir);
    else
      ConstruireRessourcesParGrille(ANumeros, AFiltreCours, grilles, false);
    // No message box here: the server has no screen, the caller tells.
    if (grilles.empty()) return false;
  }
  if (ATextes == nullptr) {
    std::error_code ec;
    if (!std::filesystem::is_directory(FRepertoire, ec)) {
      std::filesystem::create_directories(FRepertoire, ec);
      if (ec || !std::filesystem::is_directory(FRepertoire, ec)) return false;
    }
  }

  std::set<std::string> textes;
  if (ATextes != nullptr) FTableXiCours = CreerProprio<TXiCoursExport>();
  auto ecrire = [&](uint32_t AM, const TTableauIndices& AUtiles) {
    if (ATextes == nullptr) FTableXiCours = CreerProprio<TXiCoursExport>();
    const std::string texte = Calendrier(AM, AUtiles, contexte);
    if (ATextes != nullptr) {
      textes.insert(texte);
    } else if (!FIgnorerCalendrierVide || FTableXiCours->Nombre() > 0) {
      EcrireFichierICal((std::filesystem::path(FRepertoire) / NomFichierGenere(AM, " ")).string(), texte,
                        ApresEcritureFichier);
    }
  };
  if (FEstEleve) {
    for (uint32_t eleve : ANumeros) {
      if (!base.XiEleve->Curseur()->Acceder(eleve)) continue;
      contexte.Eleve = eleve;
      const std::unique_ptr<TTableauIndices> utiles = RessourcesUtilesEleve(FDomaine);
      ecrire(eleve, *utiles);
    }
  } else {
    for (const TypeRessourceGrille& g : grilles) {
      TTableauIndices vide;
      ecrire(g.NumeroRessourcePrincipale, g.RessourcesUtiles ? *g.RessourcesUtiles : vide);
    }
  }
  bool resultat = true;
  if (ATextes != nullptr) {
    ATextes->assign(textes.begin(), textes.end());
    resultat = !FIgnorerCalendrierVide || FTableXiCours->Nombre() > 0;
  }
  FTableXiCours.reset();
  return resultat;
}

std::string TExportIcalZK::IdentifiantPrincipal(uint32_t AM) const {
  TBaseXiZK& base = BaseZKEnCours();
  if (FEstEleve) {
    const TypeEleve* e = base.XiEleve->Contenu(AM);
    return e != nullptr ? e->Identifiant : std::string();
  }
  const TypeRessource* r = base.XiRessource->Contenu(AM);
  return r != nullptr && !r->Identifiant.empty() ? r->Identifiant : std::string(" ");
}

std::string TExportIcalZK::Cle(uint32_t AM, std::string_view ASeparateur) const {
  return FEstEleve ? TCleUnique::StrEleve(AM, ASeparateur) : TCleUnique::StrRessource(AM, ASeparateur);
}

std::string TExportIcalZK::NomFichierGenere(uint32_t ANumeroRessourcePrincipale, std::string_view ASeparateur) const {
  std::string nom;
  if (FNomFichierAvecUID) nom = IdentifiantPrincipal(ANumeroRessourcePrincipale);
  if (FNomFichierAvecCleUnique || nom.empty()) {
    if (!nom.empty()) nom += "_";
    nom += Cle(ANumeroRessourcePrincipale, ASeparateur);
  }
  if (FAvecDateCreation) nom += "_" + DateLocale(Horloge ? Horloge() : std::time(nullptr), '-');
  std::string propre;
  for (char c : nom) {
    if (c == '<') c = '[';
    if (c == '>') c = ']';
    if (std::string_view("?*,\"~/\\<>:|").find(c) != std::string_view::npos) continue;
    propre += c;
  }
  return propre + ".ics";
}

std::string TExportIcalZK::Calendrier(uint32_t AM, const TTableauIndices& AUtiles, TContexte& AContexte) {
  FNumeroRessourcePrincipale = AM;
  TypeCalendrierICal calendrier;
  const uint32_t premiere = PremiereSemaineDomaine(FDomaine), derniere = DerniereSemaineDomaine(FDomaine);
  calendrier.Debut = TexteDate(TJourZK::DateDuJourZKEtDeLaSemaineNumero(AContexte.PremiereDate, AContexte.PremierJour,
                                                                        static_cast<int32_t>(premiere))) +
                     "T000000Z";
  calendrier.Fin = TexteDate(TJourZK::DateDuJourZKEtDeLaSemaineNumero(AContexte.PremiereDate, AContexte.DernierJour,
                                                                      static_cast<int32_t>(derniere))) +
                   "T000000Z";
  const std::string cle = Cle(AM, " ");
  std::string nom = "ZEK - " + cle;
  if (FEstEleve && AUtiles.Nombre() > 0) {
    std::vector<std::string> cles;
    for (int32_t i = 0; i < AUtiles.Nombre(); ++i)
      cles.push_back(TCleUnique::StrRessource(AUtiles.GetElement0(i), " "));
    nom += " (" + Joindre(cles, ", ") + ")";
  }
  nom += " - " + TMethodesDomaineZK::ToStrDateZK(FDomaine, AContexte.PremiereDate, AContexte.PremierJour,
                                                 AContexte.DernierJour, "duau dd mm yyyy");
  calendrier.Nom = nom;
  calendrier.Description = LireChaine(SupExportICAL_RS_EmploiDuTemps) + " " + cle + " " +
                           LireChaine(SupExportICAL_RS_GenerePar) + " " + DateLocale(AContexte.Maintenant, '/') +
                           " - " + TEtablissement::StrNomEtablissementPrincipal() + " - " +
                           LireChaine(SupExportICAL_RS_ValiditePeriode) + " " +
                           TMethodesDomaineZK::ToStrDateZK(FDomaine, AContexte.PremiereDate, AContexte.PremierJour,
                                                           AContexte.DernierJour, "duau dd mmmm yyyy") +
                           " - " + LireChaine(SupExportICAL_RS_Semaines) + " : " +
                           TMethodesDomaine::ToStrSemaineDomaine(FDomaine, AContexte.PremiereDate, true);
  AContexte.Utiles = &AUtiles;
  for (int32_t i = 0; i < AUtiles.Nombre(); ++i) EvenementsCours(AUtiles.GetElement0(i), AContexte, calendrier);
  if (FAvecCoursAnnules)
    for (int32_t i = 0; i < AUtiles.Nombre(); ++i) EvenementsAnnulations(AUtiles.GetElement0(i), AContexte, calendrier);
  EvenementsFeries(AContexte, calendrier);
  if (ObservateurCalendrier) ObservateurCalendrier(AM, calendrier);
  return TexteCalendrierICal(calendrier);
}

uint32_t TExportIcalZK::MatiereAffichee(uint32_t ANumero, bool AAnnulation, const TypeDomaine& ASemaines,
                                        TContexte& AContexte) const {
  TBaseXiZK& base = AContexte.Base;
  const uint32_t m = FNumeroRessourcePrincipale;
  TypeRessourceEx vu = base.XiRessource->GetRessourceEx(m);
  if (FEstEleve)
    vu.Init(EleveEx, m);
  else if (const uint32_t partition = PartitionDeNumero(m))
    vu.Init(PartitionEx, partition);
  TRequetesMatieres& matieres = *AContexte.Requetes.Matieres;
  uint32_t matiere = 0, propre = 0;
  if (!AAnnulation) {
    const TypeCours* c = base.XiCours->Contenu(ANumero);
    propre = c != nullptr ? c->NumeroMatiere : 0;
    if (!vu.EstInvalide()) vu = TCours::GetRessourcePourCouleurPersonnalisee(vu, ANumero, ASemaines);
    matiere = matieres.MatierePersoDeCours(FEstEleve, vu.Numero, ASemaines, ANumero);
  } else {
    const TypeAnnulationCours* a = base.XiAnnulationCours->Contenu(ANumero);
    propre = a != nullptr ? a->NumeroMatiere : 0;
    if (vu.Genre == ClasseEx || vu.Genre == PartieEx || vu.Genre == PartitionEx) {
      const std::vector<uint32_t> classes =
          AContexte.Requetes.AnnulationCours->ListeRessourcesDAnnulation(ANumero, ASemaines, MasqueClassesEtParties);
      if (!classes.empty() && std::find(classes.begin(), classes.end(), vu.Numero) == classes.end())
        vu = base.XiRessource->GetRessourceEx(classes.front());
    }
    matiere = matieres.MatierePersoDAnnulation(FEstEleve, vu.Numero, ASemaines, ANumero);
  }
  // A resource-subject relation without a personalised subject shows the course's own.
  return matiere != 0 ? matiere : propre;
}

bool TExportIcalZK::MatierePubliee(uint32_t AMatiere) const {
  if (!FVerificationPublicationMatiere) return true;
  const TypeMatiere* m = BaseZKEnCours().XiMatiere->Contenu(AMatiere);
  return m != nullptr && m->EstPublie;
}

std::string TExportIcalZK::TempsEvenement(TDateTime ADate, const std::string& ALibelle, bool ALendemainSiMinuit,
                                          const TFuseauHoraire* AFuseau) const {
  std::string heure;
  for (char c : ALibelle)
    if (c != 'h' && c != ' ') heure += c;
  if (heure.size() == 3) heure = "0" + heure;
  TDateTime date = ADate;
  if (ALendemainSiMinuit && heure == "0000") date = date + 1;
  const std::string texte = TexteDate(date) + "T" + heure + "00";
  // Without the machine's zone, or for a label that is not a time, the local text.
  if (!FGestionFuseauHoraire || AFuseau == nullptr || heure.size() != 4 ||
      heure.find_first_not_of("0123456789") != std::string::npos)
    return texte;
  const int32_t h = std::stoi(heure.substr(0, 2)), mi = std::stoi(heure.substr(2, 2));
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(date, a, m, j);
  TDateTime local;
  if (!EssayerEncoderDateHeure(a, m, j, h, mi, 0, 0, local)) return texte;
  return TexteDateHeure(TMethodesFuseauHoraire::TempsEnTempsUtc(local, *AFuseau), true);
}

std::vector<uint32_t> TExportIcalZK::SitesDeCours(uint32_t ACours, const TypeDomaine& ASemaines,
                                                  TContexte& AContexte) const {
  const bool salle = !FEstEleve && AContexte.Base.XiRessource->GetGenre(FNumeroRessourcePrincipale) == Salle &&
                     AContexte.Base.XiRessource->Contenu(FNumeroRessourcePrincipale) != nullptr;
  return AContexte.Requetes.Sites->SitesAffichesDeCours(ACours, salle ? FNumeroRessourcePrincipale : 0, salle,
                                                        ASemaines);
}

TypeRessourcesParInfo TExportIcalZK::RessourcesParInfo(const std::vector<uint32_t>& ARessources) const {
  TBaseXiZK& base = BaseZKEnCours();
  TypeRessourcesParInfo parInfo;
  TypeListeCardinal profs, autres;
  std::vector<uint32_t> p, a;
  for (uint32_t r : ARessources) {
    const TypeRessource* res = base.XiRessource->Contenu(r);
    if (res == nullptr) continue;
    (res->Genre == Professeur ? p : a).push_back(r);
  }
  profs.SetItems(p);
  autres.SetItems(a);
  for (uint32_t r : base.XiRessource->IndexGenreNomPrenomCode->TrierNumeros(profs, true).Items())
    parInfo[imprimerProfs].push_back(r);
  for (uint32_t r : base.XiRessource->IndexGenreNomCode->TrierNumeros(autres, true).Items()) {
    switch (base.XiRessource->Contenu(r)->Genre) {
      case Groupe:
        parInfo[imprimerGroupes].push_back(r);
        break;
      case Classe:
        parInfo[imprimerDiplomes].push_back(r);
        break;
      case TD:
        parInfo[imprimerTds].push_back(r);
        break;
      case Option:
        parInfo[imprimerOptions].push_back(r);
        break;
      case Salle:
        parInfo[imprimerSalles].push_back(r);
        break;
      default:
        break;
    }
  }
  return parInfo;
}

std::string TExportIcalZK::TexteSelonRendu(const TRenduCoursZK& ARendu, uint32_t ANumero, bool ALibelle,
                                           bool AAnnulation, const TypeRessourcesParInfo& ARessources,
                                           uint32_t AMatiere) const {
  TBaseXiZK& base = BaseZKEnCours();
  TRequetesZK& requetes = RequetesImpression(base);
  const TypeCours* cours = AAnnulation ? nullptr : base.XiCours->Contenu(ANumero);
  const TypeAnnulationCours* annulation = AAnnulation ? base.XiAnnulationCours->Contenu(ANumero) : nullptr;
  std::vector<std::string> morceaux;
  std::string libelle;
  auto ajouter = [&](const std::string& ALabel, const std::string& ATexte, bool AMemeVide = false) {
    if (ALibelle) {
      if (!ATexte.empty() || AMemeVide) libelle += ALabel + " : " + ATexte + "\n";
    } else {
      morceaux.push_back(ATexte);
    }
  };
  auto pluriel = [](size_t ANombre, const char* AUn, const char* APlusieurs) {
    return std::string(ANombre > 1 ? APlusieurs : AUn);
  };
  auto liste = [&](const std::vector<uint32_t>& ANumeros, auto ATexte) {
    std::vector<std::string> textes;
    for (uint32_t n : ANumeros) textes.push_back(ATexte(n));
    return Joindre(textes, ", ");
  };
  auto diplomes = [&](uint32_t n) {
    return TImpChoixRendu::StrDiplomeTDOptionSelonRenduEtParams(n, ARendu, ParametresAffichage(), false);
  };
  for (int32_t i = 0; i < ARendu.FOrdreContenu->Count(); ++i) {
    switch (static_cast<R::TypeContenu>(ARendu.FOrdreContenu->GetElement(i))) {
      case R::impContenuMatiere:
        if (ARendu.FMatiere.Actif)
          ajouter("Matière", TImpChoixRendu::StrMatiereSelonRendu(AMatiere, ARendu.FRenduMatiere), true);
        break;
      case R::impContenuEnseignant:
        if (ARendu.FEnseignant.Actif) {
          std::vector<uint32_t> profs;
          for (uint32_t p : ARessources[imprimerProfs])
            if (ALibelle || FEstEleve || p != FNumeroRessourcePrincipale) profs.push_back(p);
          ajouter(pluriel(profs.size(), "Enseignant", "Enseignants"), liste(profs, [&](uint32_t n) {
                    return TImpChoixRendu::StrEnseignantSelonRendu(n, ARendu.FRenduProf);
                  }));
        }
        break;
      case R::impContenuRegroupement:
        if (ARendu.FRegroupement.Actif)
          ajouter(pluriel(ARessources[imprimerGroupes].size(), "Regroupement", "Regroupements"),
                  liste(ARessources[imprimerGroupes],
                        [&](uint32_t n) { return TImpChoixRendu::StrRegroupementSelonRendu(n, ARendu.FRenduGroupe); }));
        break;
      case R::impContenuDiplome:
        if (ARendu.FDiplome.Actif)
          ajouter(pluriel(ARessources[imprimerDiplomes].size(), "Promotion", "Promotions"),
                  liste(ARessources[imprimerDiplomes], diplomes));
        break;
      case R::impContenuTD:
        if (ARendu.FTD.Actif) ajouter("TD", liste(ARessources[imprimerTds], diplomes));
        break;
      case R::impContenuOption:
        if (ARendu.FOption.Actif)
          ajouter(pluriel(ARessources[imprimerOptions].size(), "Option", "Options"),
                  liste(ARessources[imprimerOptions], diplomes));
        break;
      case R::impContenuSalle:
        if (ARendu.FSalle.Actif && ALibelle)
          ajouter(pluriel(ARessources[imprimerSalles].size(), "Salle", "Salles"),
                  liste(ARessources[imprimerSalles],
                        [&](uint32_t n) { return TImpChoixRendu::StrSalleSelonRendu(n, ARendu.FRenduSalle); }));
        break;
      case R::impContenuSite:
        if (ARendu.FSite.Actif && ALibelle && base.XiSite != nullptr && base.XiSite->Nombre() > 1) {
          const bool tous = ARendu.FRenduSite.Contient(R::impAffSiteTous);
          if (!tous && !ARendu.FRenduSite.Contient(R::impAffSiteTousSaufCeluiParDefaut)) break;
          std::vector<std::string> noms;
          for (uint32_t n : ARessources[imprimerSites]) {
            const TypeSite* site = base.XiSite->Contenu(n);
            if (site != nullptr && (tous || !site->EstParDefaut)) noms.push_back(site->Nom);
          }
          ajouter(pluriel(noms.size(), "Site", "Sites"), Joindre(noms, ", "));
        }
        break;
      case R::impContenuTypologie:
        if (ARendu.FTypologie.Actif) {
          const std::string t = AAnnulation ? requetes.VisuAnnulationCours->StrTypologieAnnulation(ANumero)
                                : cours != nullptr
                                    ? requetes.VisuTypologieCours->StrTypologieCours(cours->NumeroTypologie, true)
                                    : std::string();
          ajouter("Type", t);
        }
        break;
      case R::impContenuPonderation:
        if (ARendu.FPonderation.Actif) {
          std::string t;
          if (annulation != nullptr) {
            t = StrPonderation(base, annulation->NumeroPonderation);
          } else if (cours != nullptr && (base.XiPonderation == nullptr ||
                                          cours->NumeroPonderation != base.XiPonderation->NumeroPonderationParDefaut)) {
            t = StrPonderation(base, cours->NumeroPonderation);
          }
          ajouter("Pondération", t);
        }
        break;
      case R::impContenuMemoLigne:
        if (ARendu.FMemoLigne.Actif && cours != nullptr && cours->NumeroMemo != 0) {
          const TypeMemoCours* memo = base.XiMemoCours->Contenu(cours->NumeroMemo);
          if (memo == nullptr) break;
          const std::vector<std::string> lignes = Lignes(memo->Texte);
          if (ARendu.FRenduMemo.Contient(R::impAffMemoPremiereLigne)) {
            ajouter("Mémo", lignes.front());
          } else if (!ALibelle) {
            morceaux.push_back(Joindre(lignes, "\n"));
          } else {
            for (size_t l = 0; l < lignes.size(); ++l)
              if (!lignes[l].empty())
                libelle += (l == 0 ? std::string("Mémo : ") : std::string(8, ' ')) + lignes[l] + "\n";
          }
        }
        break;
      case R::impContenuMemo:
        if (ARendu.FMemo.Actif && cours != nullptr && cours->NumeroMemo != 0)
          if (const TypeMemoCours* memo = base.XiMemoCours->Contenu(cours->NumeroMemo)) ajouter("Mémo", memo->Texte);
        break;
      case R::impContenuEffectif:
        if (ARendu.FEffectif.Actif && cours != nullptr) {
          const std::string t = StrEffectifCours(ANumero, DomaineAnneeComplete);
          if (!t.empty() && t != "-") ajouter(t == "1" ? "Étudiant" : "Étudiants", t);
        }
        break;
      default:
        break;
    }
  }
  if (ALibelle) {
    if (!libelle.empty() && libelle.back() == '\n') libelle.pop_back();
    return libelle;
  }
  return Joindre(morceaux, " - ");
}

void TExportIcalZK::EvenementsCours(uint32_t AR, TContexte& AContexte, TypeCalendrierICal& ACalendrier) {
  TBaseXiZK& base = AContexte.Base;
  const TFuseauHoraire* fuseau = AContexte.AvecFuseau ? &AContexte.Fuseau : nullptr;
  const TypeListeCardinalDomaine coursDeR =
      AContexte.Requetes.Cours->ListeCoursEtDomainesDeRessource(AR, MasqueEtatsPlaces, true);
  for (const TypeCardinalDomaine& paire : coursDeR.Items()) {
    const TypeCours* c = base.XiCours->Contenu(paire.Numero);
    if (c == nullptr) continue;
    for (int32_t w = 1; w <= kDerniereSemaine; ++w) {
      if (!FDomaine.Contient(w) || !paire.Domaine.Contient(w)) continue;
      if (c->Etat == EnEchec || c->Etat == APoser || c->Etat == NonPlacable) continue;
      if (c->Place >= AContexte.PlacesParSemaine || !c->DomaineCours.Contient(w)) continue;
      const TypeDomaine semaine = c->DomaineCours * TypeDomaine::Semaine(w);
      if (FEstEleve) {
        const int32_t colonne = c->Place / AContexte.PlacesParJour;
        if (!AContexte.Requetes.Eleves->EleveDansRessourceEntreJours(AContexte.Eleve, AR, colonne, colonne, semaine))
          continue;
      } else if (AContexte.Utiles != nullptr &&
                 !ConcerneRessourcePrincipale(paire.Numero, false, FNumeroRessourcePrincipale, *AContexte.Utiles,
                                              semaine, AR)) {
        continue;
      }
      const uint32_t matiere = MatiereAffichee(paire.Numero, false, semaine, AContexte);
      if (!MatierePubliee(matiere)) continue;
      if (!FTableXiCours->Ajouter(paire.Numero, static_cast<uint32_t>(w), FNumeroRessourcePrincipale)) continue;
      const int32_t jour =
          base.ParametresTemps->GetJoursOuvres().IJourDansLaGrilleEnIJourZK(c->Place / AContexte.PlacesParJour);
      const TDateTime date = TJourZK::DateDuJourZKEtDeLaSemaineNumero(AContexte.PremiereDate, jour, w);
      TypeEvenementICal e;
      e.Horodatage = AContexte.Horodatage;
      e.Modification = ModificationUtc(c->DateModif, fuseau);
      e.UID = " ©Korvo " + IdentifiantPrincipal(FNumeroRessourcePrincipale) + " - " +
              LireChaine(SupExportICAL_RS_Cours) + " - " + std::to_string(c->Ident) + " - " + std::to_string(w);
      e.Debut = TempsEvenement(
          date, base.ParametresLibelleHeure->GetHoraire(H_Debut, c->Place % AContexte.PlacesParJour), false, fuseau);
      e.Fin = TempsEvenement(
          date, base.ParametresLibelleHeure->GetHoraire(H_Fin, (c->Place + c->Duree - 1) % AContexte.PlacesParJour),
          true, fuseau);
      TypeRessourcesParInfo ressources =
          RessourcesParInfo(AContexte.Requetes.Cours->RessourcesDeCoursSurDomaine(paire.Numero, semaine, 0xFF));
      ressources[imprimerSites] = SitesDeCours(paire.Numero, semaine, AContexte);
      e.Resume = TexteSelonRendu(*FRenduEvenement, paire.Numero, false, false, ressources, matiere);
      if (FRenduEvenement->FSalle.Actif) {
        std::vector<std::string> salles;
        for (uint32_t s : ressources[imprimerSalles])
          salles.push_back(TImpChoixRendu::StrSalleSelonRendu(s, FRenduEvenement->FRenduSalle));
        e.Lieu = Joindre(salles, ", ");
      }
      e.Description = TexteSelonRendu(*FRenduCours, paire.Numero, true, false, ressources, matiere);
      ACalendrier.Evenements.push_back(std::move(e));
    }
  }
}

void TExportIcalZK::EvenementsAnnulations(uint32_t AR, TContexte& AContexte, TypeCalendrierICal& ACalendrier) {
  TBaseXiZK& base = AContexte.Base;
  const TFuseauHoraire* fuseau = AContexte.AvecFuseau ? &AContexte.Fuseau : nullptr;
  TRequetesZK& requetes = AContexte.Requetes;
  for (int32_t w = 1; w <= kDerniereSemaine; ++w) {
    if (!FDomaine.Contient(w)) continue;
    const TDateTime d1 = TJourZK::DateDuJourZKEtDeLaSemaineNumero(AContexte.PremiereDate, AContexte.PremierJour, w);
    const TDateTime d2 = TJourZK::DateDuJourZKEtDeLaSemaineNumero(AContexte.PremiereDate, AContexte.DernierJour, w);
    const TypeAnnulationsEtDomaines annulations =
        FEstEleve ? requetes.AnnulationCours->AnnulationsDeEleve(AContexte.Eleve, TypeDomaine::Semaine(w), d1, d2)
                  : requetes.AnnulationCours->AnnulationsDeRessource(AR, TypeDomaine::Semaine(w), d1, d2);
    for (const TypeCardinalDomaine& paire : annulations) {
      const TypeAnnulationCours* a = base.XiAnnulationCours->Contenu(paire.Numero);
      const TypeDomaine semaines = paire.Domaine * TypeDomaine::Semaine(w);
      if (a == nullptr || !requetes.AnnulationCours->EstAnnulationPlacee(a->Place) || semaines.EstVide()) continue;
      if (!FEstEleve && AContexte.Utiles != nullptr &&
          !ConcerneRessourcePrincipale(paire.Numero, true, FNumeroRessourcePrincipale, *AContexte.Utiles, semaines, AR))
        continue;
      const uint32_t matiere = MatiereAffichee(paire.Numero, true, semaines, AContexte);
      if (!MatierePubliee(matiere)) continue;
      if (!FTableXiCours->Ajouter(paire.Numero, static_cast<uint32_t>(w), FNumeroRessourcePrincipale)) continue;
      const int32_t jour =
          base.ParametresTemps->GetJoursOuvres().IJourDansLaGrilleEnIJourZK(a->Place / AContexte.PlacesParJour);
      const TDateTime date = TJourZK::DateDuJourZKEtDeLaSemaineNumero(AContexte.PremiereDate, jour, w);
      TypeEvenementICal e;
      e.Horodatage = AContexte.Horodatage;
      e.Modification = ModificationUtc(a->DateAnnulation, fuseau);
      e.UID = " ©Korvo " + IdentifiantPrincipal(FNumeroRessourcePrincipale) + " - " +
              LireChaine(SupExportICAL_RS_Annule) + " - " + std::to_string(a->Ident) + " - " + std::to_string(w);
      e.Debut = TempsEvenement(
          date, base.ParametresLibelleHeure->GetHoraire(H_Debut, a->Place % AContexte.PlacesParJour), false, fuseau);
      e.Fin = TempsEvenement(
          date, base.ParametresLibelleHeure->GetHoraire(H_Fin, (a->Place + a->Duree - 1) % AContexte.PlacesParJour),
          true, fuseau);
      TypeRessourcesParInfo ressources =
          RessourcesParInfo(requetes.AnnulationCours->ListeRessourcesDAnnulation(paire.Numero, semaines, 0xFF));
      if (a->NumeroSite != 0) ressources[imprimerSites] = {a->NumeroSite};
      e.Resume = LireChaine(SupExportICAL_RS_Annule) + " : " +
                 TexteSelonRendu(*FRenduEvenement, paire.Numero, false, true, ressources, matiere);
      if (FRenduEvenement->FSalle.Actif) {
        std::vector<std::string> salles;
        for (uint32_t s : ressources[imprimerSalles])
          salles.push_back(TImpChoixRendu::StrSalleSelonRendu(s, FRenduEvenement->FRenduSalle));
        e.Lieu = Joindre(salles, ", ");
      }
      e.Description = LireChaine(SupExportICAL_RS_MotifAnnulation) + " : " +
                      requetes.VisuAnnulationCours->StrMotifAnnulation(paire.Numero) + "\n" +
                      TexteSelonRendu(*FRenduCours, paire.Numero, true, true, ressources, a->NumeroMatiere);
      ACalendrier.Evenements.push_back(std::move(e));
    }
  }
}

void TExportIcalZK::EvenementsFeries(TContexte& AContexte, TypeCalendrierICal& ACalendrier) {
  TBaseXiZK& base = AContexte.Base;
  const TDateTime w1 = TJourZK::DateDuJourZKEtDeLaSemaineNumero(AContexte.PremiereDate, AContexte.PremierJour,
                                                                static_cast<int32_t>(PremiereSemaineDomaine(FDomaine)));
  const TDateTime w2 = TJourZK::DateDuJourZKEtDeLaSemaineNumero(AContexte.PremiereDate, AContexte.PremierJour,
                                                                static_cast<int32_t>(DerniereSemaineDomaine(FDomaine)));
  std::vector<uint32_t> numeros = base.XiJourFerie->Numeros().Items();
  std::sort(numeros.begin(), numeros.end());
  for (uint32_t n : numeros) {
    const TypeJourFerie* f = base.XiJourFerie->Contenu(n);
    if (f == nullptr) continue;
    const TDateTime debutJour = DatePart(f->DateDebut), finJour = DatePart(f->DateFin);
    if ((debutJour < w1 && finJour < w1) || (debutJour > w2 && finJour > w2)) continue;
    TypeEvenementICal e;
    e.Horodatage = AContexte.Horodatage;
    e.UID = " ©Korvo " + IdentifiantPrincipal(FNumeroRessourcePrincipale) + " - " + LireChaine(SupExportICAL_RS_Ferie) +
            " - " + std::to_string(f->Ident);
    e.JourEntier = true;
    e.Debut = TexteDate(std::max(debutJour, w1));
    e.Fin = TexteDate(std::min(finJour, w2) + 1);
    e.Resume = LireChaine(debutJour != finJour ? SupExportICAL_RS_Vacances : SupExportICAL_RS_Ferie);
    ACalendrier.Evenements.push_back(std::move(e));
  }
}

// ---- The automatic export ----

void LireReglagesExportICAL(std::string_view AContenuXml, TypeGenreRessourceImp AGenre, TOptionsCibleICALZK& AOptions) {
  const char* cle = CleReglages(AGenre);
  if (cle == nullptr) return;
  TProprietes arbre;
  try {
    const std::unique_ptr<TDocumentXml> document = TDocumentXml::Charger(AContenuXml);
    if (document && document->Racine() && document->Racine().Nom() == "EXPORTICAL_ZK")
      TSauvegardeurXML::LireXML(arbre, document->Racine());
  } catch (const Exception&) {
    arbre.Vider();
  } catch (const std::exception&) {
    arbre.Vider();
  }
  const TProprietes* sous = arbre.Get(cle, static_cast<TProprietes*>(nullptr));
  if (sous == nullptr) return;
  try {
    AOptions.LireProps(*sous);
  } catch (const EExceptionPropriete&) {
  }
}

void ExporterICALAutomatique(TBaseXiZK& ABase, TypeGenreRessourceImp AGenre, TypeFrequenceImportExport AFrequence,
                             bool AForcer, const std::string& AFichierReglages) {
  bool fait = false;
  const char* cleReglages = CleReglages(AGenre);
  const TParametresExportICAL* parametres = ABase.ParametresExportICAL;
  if (cleReglages != nullptr && parametres != nullptr && (parametres->GetActif(AGenre) || AForcer) &&
      (AForcer || (parametres->GetFrequence(AGenre) == AFrequence &&
                   (AFrequence == FE_HeureFixe || AFrequence == FE_IntervalleRegulier)))) {
    TOptionsCibleICALZK options;
    std::error_code ec;
    if (!AFichierReglages.empty() && std::filesystem::is_regular_file(AFichierReglages, ec)) {
      std::ifstream fichier(AFichierReglages, std::ios::binary);
      std::ostringstream contenu;
      contenu << fichier.rdbuf();
      LireReglagesExportICAL(contenu.str(), AGenre, options);
    }
    const std::string repertoire = RepertoireExportICAL(parametres->GetRepertoire(AGenre));
    if (RepertoireAdmissible(repertoire)) {
      TExportIcalZK export_(TypeDomaine::Intervalle(1, 52), &options.FRenduEvenement, &options.FRenduCours, repertoire,
                            false, options.GestionFuseauHoraire, AGenre == EleveImp, options.IgnorerCalendrierVide);
      std::vector<uint32_t> numeros;
      if (AGenre == EleveImp) {
        numeros = ABase.XiEleve->Numeros().Items();
      } else {
        const TypeGenreRessource genre = TConvertGenreImp::GenreImpToGenreRessource(AGenre);
        for (uint32_t n : ABase.XiRessource->Numeros().Items()) {
          const TypeRessource* r = ABase.XiRessource->Contenu(n);
          if (r == nullptr) continue;
          const bool ajout = r->Genre == genre ||
                             (options.FAvecTDOptions && AGenre == ClasseImp && (r->Genre == TD || r->Genre == Option));
          if (ajout) numeros.push_back(n);
        }
        if (options.FAvecTDOptions && AGenre == GroupeImp) {
          TRequetesRessourcesGrille requetes;
          const std::vector<uint32_t> groupes = numeros;
          for (uint32_t g : groupes)
            for (uint32_t c : requetes.ComposantesDeGroupe(g)) numeros.push_back(c);
        }
      }
      std::sort(numeros.begin(), numeros.end());
      numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
      if (!numeros.empty()) {
        export_.GenererICALTableauRessource(numeros, options.FFiltreCours, parametres->GetNomFichierAvecUID(AGenre),
                                            parametres->GetNomFichierAvecCleUnique(AGenre));
        fait = true;
      }
    }
  }
  Journaliser(fait);
}

namespace {

class TExportICALAutomatiqueZK : public TObjetInterfacable, public virtual IExportICALAutomatique {
  KORVO_CLASSE(TExportICALAutomatiqueZK, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IExportICALAutomatique)
 public:
  TExportICALAutomatiqueZK() : TObjetInterfacable(true) {}
  void ExporterICALAutomatique(TBaseXiZK& ABaseXi, TypeGenreRessourceImp AGenre, TypeFrequenceImportExport AFrequence,
                               bool AForcer) override {
    const TNetBase* base = NetBaseCourante();
    korvo::ExporterICALAutomatique(ABaseXi, AGenre, AFrequence, AForcer,
                                   base != nullptr ? base->CheminParametresExportIcal() : std::string());
  }
};

}  // namespace

void EnregistrerExportICALAutomatique() {
  if (GetExportICALAutomatique()) return;
  TSingletonDictionnaireExtensions::AjouterExtension(
      IExportICALAutomatique::IID, TRef<IExportICALAutomatique>(CreerRef<TExportICALAutomatiqueZK>()).get());
}

}  // namespace korvo
