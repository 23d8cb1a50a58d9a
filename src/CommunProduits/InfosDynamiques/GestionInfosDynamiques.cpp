#include "CommunProduits/InfosDynamiques/GestionInfosDynamiques.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"

namespace korvo {

namespace {

bool ModeTestsUnitaires() {
  for (int32_t i = 1; i <= TCmdLine::ParamCount(); ++i)
    if (TCmdLine::IemeParametreEst(i, "UnitTests")) return true;
  return false;
}

bool Contient(const TEnsPriorites& P, int32_t v) { return P.count(v) != 0; }

struct TFenetresParDefaut {
  TGestionInfosDynamiques::TFabriqueFenetre Fabrique;
  TGestionInfosDynamiques::TConfirmer Confirmer;
};
TFenetresParDefaut& FenetresParDefaut() {
  static TFenetresParDefaut f;
  return f;
}

}  // namespace

bool TEtatInfosDynamiques::InformationsDisponibles(const std::string& ANomFichierCache) const {
  std::error_code ec;
  return !Thread && !ANomFichierCache.empty() && std::filesystem::exists(ANomFichierCache, ec);
}

bool TEtatInfosDynamiques::IlYaDesMessagesAAfficher(TEnsPriorites& APriorites) const {
  bool resultat = false;
  if (Contient(APriorites, 1) || Contient(APriorites, 3)) {
    if (FMessagesPrioritairesVusParUtilisateurAnonyme) {
      APriorites.erase(1);
      APriorites.erase(3);
    } else {
      resultat = true;
    }
  }
  if (Contient(APriorites, 2)) {
    if (!FMessagesPrioritairesVusParUtilisateurIdentifie)
      resultat = true;
    else
      APriorites.erase(2);
  }
  return resultat;
}

void TEtatInfosDynamiques::MarquerLesMessagesPrioritairesVus(const TEnsPriorites& APriorites) {
  if (Contient(APriorites, 1) || Contient(APriorites, 3)) FMessagesPrioritairesVusParUtilisateurAnonyme = true;
  if (Contient(APriorites, 2)) FMessagesPrioritairesVusParUtilisateurIdentifie = true;
}

void TEtatInfosDynamiques::NotificationUtilisateurChange(TypeEnsCibleInfosDyn ATypeUsers,
                                                         const TypeLoginChiffre& ALogin) {
  if (ATypeUsers == FCibles && ALogin.MemeValeurQue(FLoginUserConnecte)) return;
  FMenusBaseNonChargee = FMenusBaseChargee = false;
  FLoginUserConnecte = TypeLoginChiffre::De(ALogin.ValeurEnClair(), 0);
  FCibles = ATypeUsers;
  FMessagesPrioritairesVusParUtilisateurIdentifie = false;
}

std::string GetHTMLMessages(const TMessagesRSS& AMessages, TypeEnsCibleInfosDyn ACibles,
                            const TEnsPriorites& APriorites, const TUserMessagesLus* ALus,
                            std::vector<std::string>* AMontres) {
  std::string html;
  for (const auto& m : AMessages.Items()) {
    if (!CorrespondACible(m->FCibles, ACibles)) continue;
    if (!APriorites.empty() && !Contient(APriorites, m->FPriorite)) continue;
    if (ALus && !ALus->EstMessageNonLu(m->FGUID)) continue;
    if (AMontres) AMontres->push_back(m->FGUID);
    if (!html.empty()) html += "<BR><BR><HR>";
    html += m->FHTML;
  }
  return html;
}

void AfficheNewsStd(const std::string& ANomFichierCache, TypeEnsCibleInfosDyn ACibles, IHTMLAffichable& AHTMLAffichable,
                    const TEnsPriorites& APriorites, const TypeLoginChiffre& ALogin, bool AForceAffichage) {
  TInfosDynamiques infos(ANomFichierCache);
  std::unique_ptr<TDocumentXml> cache;
  infos.GetXMLCache(cache, true);
  infos.ChargerDepuisCache(*cache, TInfosDynamiques::ChargerMessages);
  const TUserMessagesLus* lus = nullptr;
  std::vector<std::string> montres;
  std::vector<std::string>* liste = nullptr;
  if (!AForceAffichage) {
    infos.ChargerMessagesLus(*cache, nullptr);
    lus = infos.MessagesLus().GetUserMessagesLus(ALogin);
    liste = &montres;
  }
  const std::string corps = GetHTMLMessages(infos.Messages(), ACibles, APriorites, lus, liste);
  if (!AForceAffichage && corps.empty()) return;
  AHTMLAffichable.SetHTML(Format("<HTML><STYLE>%s %s</STYLE><BODY>%s</BODY></HTML>",
                                 {infos.FeuilleDeStyle().FHTML, AHTMLAffichable.GetStyleBarresDefilement(), corps}));
  AHTMLAffichable.SetMarquageLusVisible(!APriorites.empty());
  if (ModeTestsUnitaires()) return;
  AHTMLAffichable.Afficher();
  if (!AHTMLAffichable.GetMarquerCommeLus() || montres.empty()) return;
  if (lus) {
    lus->ModifierXML(*cache, montres);
  } else {
    if (!cache->Noeud().SelectionnerUn("/cache_infosdyn/users"))
      cache->Racine().AjouterEnfant(cache->CreerElement("users"));
    TUserMessagesLus nouveau;
    nouveau.FLogin = ALogin;
    nouveau.FIdentifiants = montres;
    TUsersMessagesLus::AjouterUser(*cache, nouveau);
  }
  cache->SetDeclaration(true, "UTF-8");
  cache->Sauver(ANomFichierCache);
}

TGestionInfosDynamiques::TGestionInfosDynamiques(std::string ANomFichierCache, TFabriqueFenetre AFabrique,
                                                 TConfirmer AConfirmer, bool ALibererAZero)
    : TObjetInterfacable(ALibererAZero),
      FNomFichierCache(std::move(ANomFichierCache)),
      FFabrique(std::move(AFabrique)),
      FConfirmer(std::move(AConfirmer)) {}

TGestionInfosDynamiques::~TGestionInfosDynamiques() { FEtat.Thread.reset(); }

void TGestionInfosDynamiques::DefinirFenetresParDefaut(TFabriqueFenetre AFabrique, TConfirmer AConfirmer) {
  FenetresParDefaut() = {std::move(AFabrique), std::move(AConfirmer)};
}

const TGestionInfosDynamiques::TFabriqueFenetre& TGestionInfosDynamiques::Fabrique() const {
  return FFabrique ? FFabrique : FenetresParDefaut().Fabrique;
}

const TGestionInfosDynamiques::TConfirmer& TGestionInfosDynamiques::Confirmer() const {
  return FConfirmer ? FConfirmer : FenetresParDefaut().Confirmer;
}

void TGestionInfosDynamiques::DemarrerTelechargement(const TypeDemandeInfosDynamiques& ADemande) {
  if (FStatut == 0 || FEtat.Thread) return;
  std::string url;
  const TypeOptionsCommunProduits& options = OptionsCommunProduits();
  const TConfirmer& confirmer = Confirmer();
  if (options.InfosDynServiceWebUrlTestActive && !options.InfosDynServiceWebUrlTest.empty() && confirmer &&
      confirmer(LireChaine(GestionInfosDynamiques_RS_QuestionUrlTest) + options.InfosDynServiceWebUrlTest))
    url = options.InfosDynServiceWebUrlTest;
  FEtat.Thread = std::make_unique<TThreadInfosDynamiques>(ADemande, FNomFichierCache, url);
  // The end runs on the main loop, after the worker has posted its last message: the download is released there.
  FEtat.Thread->Demarrer([this](const TResultatInfosDynamiques&) { FEtat.Thread.reset(); });
}

void TGestionInfosDynamiques::ConstruireMenusInfos(IMenuDynamique& AMenuPere, int32_t APosition, bool ABaseChargee,
                                                   bool ASupprimer) {
  bool& construits = ABaseChargee ? FEtat.FMenusBaseChargee : FEtat.FMenusBaseNonChargee;
  if (ASupprimer) {
    DetruireMenusDyn(AMenuPere);
    construits = false;
    return;
  }
  if (FStatut == 0 || !FEtat.InformationsDisponibles(FNomFichierCache) || construits) return;
  ConstruireMenusStd(
      FNomFichierCache, FEtat.FCibles, AMenuPere, [this] { AfficherInformations({}, true); }, APosition);
  construits = true;
}

void TGestionInfosDynamiques::AfficherInformations(const TEnsPriorites& APriorites, bool AForceAffichage) {
  const TFabriqueFenetre& fabrique = Fabrique();
  if (!FEtat.InformationsDisponibles(FNomFichierCache) || FFenetreOuverte || !fabrique) return;
  FFenetreOuverte = true;
  try {
    TEnsPriorites P = APriorites;
    if (P.empty()) {
      if (auto fenetre = fabrique())
        AfficheNewsStd(FNomFichierCache, FEtat.FCibles, *fenetre, P, TypeLoginChiffre(), AForceAffichage);
    } else if (FEtat.IlYaDesMessagesAAfficher(P) && !P.empty()) {
      if (auto fenetre = fabrique()) {
        AfficheNewsStd(FNomFichierCache, FEtat.FCibles, *fenetre, P, FEtat.FLoginUserConnecte, AForceAffichage);
        FEtat.MarquerLesMessagesPrioritairesVus(P);
      }
    }
  } catch (...) {
  }
  FFenetreOuverte = false;
}

namespace {

struct TEtatUnite {
  int32_t Initialisations = 0;
  TRef<IInvocateurMultiple<void()>> Invocateur;
  TRef<TGestionInfosDynamiques> Composant;
  IInvocateurMultiple<void()>::TEcouteur Ecouteur;
};
TEtatUnite& EtatUnite() {
  static TEtatUnite e;
  return e;
}

}  // namespace

TRef<IInvocateurMultiple<void()>> InvocateurInfosDynamiques() { return EtatUnite().Invocateur; }

void NotifierInfosDynamiques() {
  if (auto invocateur = EtatUnite().Invocateur) invocateur->Invoquer();
}

TRef<TGestionInfosDynamiques> InitialiserInfosDynamiques(TFournisseurUtilisateurInfosDynamiques AUtilisateur) {
  TEtatUnite& e = EtatUnite();
  if (e.Initialisations++ == 0) e.Invocateur = TInvocateurMultiple::Creer<void()>();
  if (e.Composant) return e.Composant;
  e.Composant = CreerRef<TGestionInfosDynamiques>(TInfosDynamiques::NomFichierCache(),
                                                  TGestionInfosDynamiques::TFabriqueFenetre{},
                                                  TGestionInfosDynamiques::TConfirmer{}, true);
  e.Composant->SetStatut(TInfosDynamiques::LireStatut());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionInfosDynamiques::IID,
                                                     static_cast<IGestionInfosDynamiques*>(e.Composant.get()));
  TGestionInfosDynamiques* composant = e.Composant.get();
  e.Ecouteur = IInvocateurMultiple<void()>::TEcouteur(composant, [composant, AUtilisateur] {
    if (composant->GetStatut() == 0 || !AUtilisateur) return;
    if (auto u = AUtilisateur()) composant->NotificationUtilisateurChange(u->Cibles, u->Login);
  });
  e.Invocateur->Ajouter(e.Ecouteur);
  return e.Composant;
}

void FinaliserInfosDynamiques() {
  TEtatUnite& e = EtatUnite();
  if (e.Initialisations == 0 || --e.Initialisations > 0) return;
  if (e.Composant) {
    e.Invocateur->Enlever(e.Ecouteur);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionInfosDynamiques::IID);
    e.Ecouteur = {};
    e.Composant = {};
  }
  e.Invocateur = {};
}

}  // namespace korvo
