#include "planning/impression/DefinitionImpression.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/ObjetAffichage.h"
#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"
#include "planning/impression/SupOptionsApplicationImpression.h"
#include "platform/Dossiers.h"

namespace korvo {

namespace {

std::function<std::vector<std::string>()>& ListeurImprimantes() {
  static std::function<std::vector<std::string>()> listeur;
  return listeur;
}

constexpr const char* kOptionsEmail = "OptionsEmail";

}  // namespace

std::vector<std::string> ListerImprimantes() {
  if (ListeurImprimantes()) return ListeurImprimantes()();
  return {};
}

void SetListeurImprimantes(std::function<std::vector<std::string>()> AListeur) {
  ListeurImprimantes() = std::move(AListeur);
}

// ---- TOptionsImpressionCommun ----

TOptionsImpressionCommun::TOptionsImpressionCommun()
    : RepertoirePDF((plateforme::DossierDonneesUtilisateur() / "PDF").string()),
      RepertoireICAL((plateforme::DossierDonneesUtilisateur() / "ICAL").string()) {}

void TOptionsImpressionCommun::LireOptions(const TProprietes& AProprietes) {
  RepertoirePDF = AProprietes.Get("RepertoirePDF", RepertoirePDF);
  RepertoireICAL = AProprietes.Get("RepertoireICAL", RepertoireICAL);
  PublipostageAvecEtiquettes = AProprietes.Get("PublipostageAvecEtiquettes", PublipostageAvecEtiquettes);
  NumeroEnteteRemplace = AProprietes.Get("NumeroEnteteRemplace", NumeroEnteteRemplace);
  ObjetMailPublipostage = AProprietes.Get("ObjetMailPublipostage", ObjetMailPublipostage);
  if (const TProprietes* email = AProprietes.Get(kOptionsEmail, static_cast<TProprietes*>(nullptr)))
    FOptionsEmailCommun.LireOptions(*email);
}

void TOptionsImpressionCommun::EcrireOptions(TProprietes& AProprietes) const {
  AProprietes.Affecter("RepertoirePDF", RepertoirePDF);
  AProprietes.Affecter("RepertoireICAL", RepertoireICAL);
  AProprietes.Affecter("PublipostageAvecEtiquettes", PublipostageAvecEtiquettes);
  AProprietes.Affecter("NumeroEnteteRemplace", NumeroEnteteRemplace);
  AProprietes.Affecter("ObjetMailPublipostage", ObjetMailPublipostage);
  auto email = std::make_unique<TProprietes>();
  FOptionsEmailCommun.EcrireOptions(*email);
  AProprietes.Affecter(kOptionsEmail, TypeValeurProp(std::move(email)));
}

// ---- TDefFormImpression ----

bool TDefFormImpression::EstDansIDs(const std::string& AId) const {
  return std::find(IDs.begin(), IDs.end(), AId) != IDs.end();
}

// ---- TDefinitionImpression ----

TDefinitionImpression::TDefinitionImpression()
    : TObjetInterfacable(true), FOptionsCommunes(std::make_unique<TOptionsImpressionCommun>()) {
  InitialiserDefinition();
}

TDefinitionImpression::~TDefinitionImpression() = default;

std::string TDefinitionImpression::FabriquerAdresse(const std::vector<std::string>& AParts) {
  std::string adresse;
  for (size_t i = 0; i < AParts.size(); ++i)
    adresse = i == 0 ? Rogner(AParts[i]) : TCollectionAffichage::FabriqueAdresse(adresse, Rogner(AParts[i]));
  return adresse;
}

std::vector<std::string> TDefinitionImpression::DecomposerAdresse(const std::string& AAdresse) {
  std::vector<std::string> parties;
  for (const std::string& p : TCollectionAffichage::SplitAdresse(AAdresse))
    if (std::string r = Rogner(p); !r.empty()) parties.push_back(std::move(r));
  return parties;
}

TDefinitionImpression::TCleProprietes* TDefinitionImpression::Chercher(const std::string& ACle) {
  for (TCleProprietes& c : FProprietes)
    if (EgalesSansCasse(c.Cle, ACle)) return &c;
  return nullptr;
}

bool TDefinitionImpression::DeclarerProprietes(const std::string& AClePropriete) {
  if (AClePropriete.empty() || EgalesSansCasse(AClePropriete, kImpAucunePropriete) || Chercher(AClePropriete))
    return false;
  FProprietes.push_back({AClePropriete, nullptr});
  return true;
}

bool TDefinitionImpression::OuvrirFormImpression(const std::vector<std::string>& AParts, int32_t AParametre) {
  if (!ImprimanteDisponible()) return false;
  const std::string adresse = FabriquerAdresse(AParts);
  if (GetDefFormImpression(adresse) == nullptr) return false;
  // Debugging: each print window starts from the default settings.
  if (OptionsImpressionZK().ReinitialisationParametres) ReinitialiserDefinition();
  AfficherFormImpression(adresse, AParametre);
  return true;
}

void TDefinitionImpression::ReinitialiserDefinition() {
  FOptionsCommunes = CreerOptionsCommunes();
  for (TCleProprietes& c : FProprietes) c.Arbre.reset();
}

TProprietes* TDefinitionImpression::GetProprietes(const std::string& AClePropriete) {
  if (AClePropriete.empty() || AClePropriete == kImpAucunePropriete) return nullptr;
  TCleProprietes* c = Chercher(AClePropriete);
  if (c == nullptr) return nullptr;
  if (c->Arbre == nullptr) c->Arbre = std::make_unique<TProprietes>();
  return c->Arbre.get();
}

std::unique_ptr<TProprietes> TDefinitionImpression::CopierProprietes() {
  auto copie = std::make_unique<TProprietes>();
  for (const TCleProprietes& c : FProprietes)
    if (c.Arbre != nullptr) copie->Ajouter(c.Cle, TypeValeurProp(c.Arbre->CreerCopie()));
  return copie;
}

void TDefinitionImpression::DeclarerFormImpression(const std::string& AInstanceClass,
                                                   const std::vector<std::string>& AParts,
                                                   const std::string& AClePropriete) {
  DeclarerFormImpressionListe(AInstanceClass, AParts, -1, AClePropriete);
}

void TDefinitionImpression::DeclarerFormImpressionListe(const std::string& AInstanceClass,
                                                        const std::vector<std::string>& AParts,
                                                        int32_t AOrdEnumereListe, const std::string& AClePropriete) {
  auto def = std::make_unique<TDefFormImpression>(AInstanceClass, AParts, AClePropriete);
  def->OrdEnumereListe = AOrdEnumereListe;
  FForms.emplace_back(FabriquerAdresse(AParts), std::move(def));
  DeclarerProprietes(AClePropriete);
}

void TDefinitionImpression::DeclarerAdresse(const std::vector<std::string>& AParts) {
  FAdresses.push_back(FabriquerAdresse(AParts));
}

bool TDefinitionImpression::ImprimanteDisponible() {
  if (!ListerImprimantes().empty()) return true;
  AfficherMessageSimple(true, LireChaine(DefinitionImpression_RS_AucuneImprimante),
                        LireChaine(DefinitionImpression_RS_ImpressionImpossible), GenreMessageConfirmation,
                        BoutonFermer);
  return false;
}

const TDefFormImpression* TDefinitionImpression::GetDefFormImpression(const std::string& AAdresse) const {
  for (const auto& [adresse, def] : FForms)
    if (EgalesSansCasse(adresse, AAdresse)) return def.get();
  return nullptr;
}

int32_t TDefinitionImpression::AfficherFormImpression(const std::string& AAdresse, int32_t AParametre) {
  if (!ImprimanteDisponible()) return 0;
  const TDefFormImpression* def = GetDefFormImpression(AAdresse);
  if (def == nullptr || def->InstanceClass.empty() || !FAfficheurForm) return 0;
  return FAfficheurForm(*def, DecomposerAdresse(AAdresse), GetProprietes(def->ClePropriete), def->ClePropriete,
                        AParametre);
}

std::unique_ptr<TOptionsImpressionCommun> TDefinitionImpression::CreerOptionsCommunes() {
  return std::make_unique<TOptionsImpressionCommun>();
}

TRef<TDefinitionImpression> EnregistrerDefinitionImpression() {
  auto definition = CreerRef<TDefinitionImpression>();
  for (const char* cle : kClesAutoIcal) definition->DeclarerProprietes(cle);
  TSingletonDictionnaireExtensions::AjouterExtension(IDefinitionImpression::IID,
                                                     static_cast<IDefinitionImpression*>(definition.get()));
  return definition;
}

}  // namespace korvo
