#include "planning/impression/ImpressionOptions.h"

#include <algorithm>
#include <cmath>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"
#include "bases/Utilisateurs/TexteScelle.h"
#include "planning/impression/ImpressionUtil.h"

namespace korvo {

namespace {

constexpr long double PoucesParCentimetre = 0.39370078740157480316L;

IImprimanteOptions* ImprimanteOptions = nullptr;

const TConvertisseurUnitesImp& Convertisseur() {
  if (ConvertisseurUnitesCourant == nullptr)
    throw EExceptionImpression("Longueur en pixels demandée sans convertisseur d'unités courant");
  return *ConvertisseurUnitesCourant;
}

// The stored integer of an enumeration when it names one of its values; the field unchanged otherwise.
template <class E>
void LireEnum(const TProprietes& AProprietes, std::string_view ACle, E& AValeur, int32_t ADerniere) {
  const int32_t v = AProprietes.Get(ACle, static_cast<int32_t>(AValeur));
  if (v >= 0 && v <= ADerniere) AValeur = static_cast<E>(v);
}

template <class T>
void Lire(const TProprietes& AProprietes, std::string_view ACle, T& AValeur) {
  AValeur = AProprietes.Get(ACle, AValeur);
}

const TProprietes* SousArbre(const TProprietes& AProprietes, std::string_view ACle) {
  return AProprietes.Get(ACle, static_cast<TProprietes*>(nullptr));
}

void AjouterSousArbre(TProprietes& AProprietes, std::string_view ACle, std::unique_ptr<TProprietes> ASousArbre) {
  AProprietes.Affecter(ACle, TypeValeurProp(std::move(ASousArbre)));
}

// The lines of a text with line breaks (CR LF, LF or CR), a final break adding no line.
std::vector<std::string> Lignes(std::string_view ATexte) {
  std::vector<std::string> r;
  size_t debut = 0;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    if (ATexte[i] != '\r' && ATexte[i] != '\n') continue;
    r.emplace_back(ATexte.substr(debut, i - debut));
    if (ATexte[i] == '\r' && i + 1 < ATexte.size() && ATexte[i + 1] == '\n') ++i;
    debut = i + 1;
  }
  if (debut < ATexte.size()) r.emplace_back(ATexte.substr(debut));
  return r;
}

std::string Texte(const std::vector<std::string>& ALignes) {
  std::string r;
  for (const std::string& l : ALignes) r += l + "\r\n";
  return r;
}

struct TFormatIso {
  int32_t Largeur;
  int32_t Hauteur;
};
// Millimetres, portrait: A5, A4, A3.
constexpr TFormatIso FormatsIso[3] = {{148, 210}, {210, 297}, {297, 420}};

}  // namespace

void SetImprimanteOptions(IImprimanteOptions* AImprimante) { ImprimanteOptions = AImprimante; }

std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseurImprimante() {
  const TTailleResolution ecran =
      ImprimanteOptions != nullptr ? ImprimanteOptions->ResolutionEcran() : TTailleResolution{96, 96};
  std::optional<TInfosImprimante> imprimante;
  if (ImprimanteOptions != nullptr) imprimante = ImprimanteOptions->Imprimante();
  return std::make_unique<TConvertisseurUnitesImp>(imprimante ? imprimante->Resolution : ecran, ecran);
}

int32_t TPoliceImpression::TailleSouhaiteeEnPixels(int32_t ADelta) const {
  return Convertisseur().PicasEnPixelsY(TailleSouhaitee + ADelta);
}

int32_t TPoliceImpression::TailleMinEnPixels() const { return Convertisseur().PicasEnPixelsY(TailleMin); }

void TPoliceImpression::LireProps(const TProprietes& AProprietes) {
  Lire(AProprietes, "TailleSouhaitee", TailleSouhaitee);
  Lire(AProprietes, "TailleMin", TailleMin);
  Lire(AProprietes, "Nom", Nom);
}

void TPoliceImpression::EcrireProps(TProprietes& AProprietes) const {
  AProprietes.Affecter("TailleSouhaitee", TailleSouhaitee);
  AProprietes.Affecter("TailleMin", TailleMin);
  AProprietes.Affecter("Nom", Nom);
}

int32_t TMargesBase::ValeurEnPixels(int32_t APosition) const {
  const long double v = Valeur(APosition);
  const bool horizontale = APosition % 2 == 0;
  switch (FUnite) {
    case TypeUniteImp::impPixel:
      return static_cast<int32_t>(std::floor(v + 0.5L));
    case TypeUniteImp::impInch:
      return horizontale ? Convertisseur().InchesEnPixelsX(v) : Convertisseur().InchesEnPixelsY(v);
    case TypeUniteImp::impCentimetre:
      break;
  }
  return horizontale ? Convertisseur().CentimetresEnPixelsX(v) : Convertisseur().CentimetresEnPixelsY(v);
}

void TMarges::SetValeurEnPixels(int32_t APosition, int32_t APixels) {
  if (FUnite != TypeUniteImp::impPixel) {
    std::array<long double, 4> pixels{};
    for (int32_t i = 0; i < 4; ++i) pixels[static_cast<size_t>(i)] = ValeurEnPixels(i);
    FVals = pixels;
    FUnite = TypeUniteImp::impPixel;
  }
  SetValeur(APosition, APixels);
}

long double TMarges::EnMillimetres(bool AEstHorizontale, long double ADim) const {
  switch (FUnite) {
    case TypeUniteImp::impPixel: {
      const int32_t pixels = static_cast<int32_t>(ADim);
      const TConvertisseurUnitesImp& c = Convertisseur();
      return AEstHorizontale ? c.PixelsEcranXEnMillimetres(c.PixelsEnPixelsEcranX(pixels))
                             : c.PixelsEcranYEnMillimetres(c.PixelsEnPixelsEcranY(pixels));
    }
    case TypeUniteImp::impInch:
      return ADim / PoucesParCentimetre * 10;
    case TypeUniteImp::impCentimetre:
      break;
  }
  return ADim * 10;
}

void TRenduImage::SetTailleDocumentPersonnaliseX(int32_t AValeur) {
  FTailleDocumentPersonnalise.cx = std::clamp(AValeur, TailleMinDocPerso, TailleMaxDocPerso);
}

void TRenduImage::SetTailleDocumentPersonnaliseY(int32_t AValeur) {
  FTailleDocumentPersonnalise.cy = std::clamp(AValeur, TailleMinDocPerso, TailleMaxDocPerso);
}

TTailleResolution TRenduImage::TailleDocumentPixel() const {
  if (FormatDocument == TypeFormatDocument::impPersonnalise) return FTailleDocumentPersonnalise;
  const auto c = CreerConvertisseurImprimante();
  const TFormatIso f = FormatsIso[static_cast<size_t>(FormatDocument)];
  return {c->MillimetresEnPixelsEcranX(f.Largeur), c->MillimetresEnPixelsEcranY(f.Hauteur)};
}

TTailleResolution TRenduImage::TailleDocumentMM() const {
  if (FormatDocument == TypeFormatDocument::impPersonnalise) return TailleDocumentPersonnaliseMM();
  const TFormatIso f = FormatsIso[static_cast<size_t>(FormatDocument)];
  return {f.Largeur * 10, f.Hauteur * 10};
}

TTailleResolution TRenduImage::TailleDocumentPersonnaliseMM() const {
  const auto c = CreerConvertisseurImprimante();
  return {ArrondiImpression(c->PixelsEcranXEnMillimetres(FTailleDocumentPersonnalise.cx) * 10),
          ArrondiImpression(c->PixelsEcranYEnMillimetres(FTailleDocumentPersonnalise.cy) * 10)};
}

void TRenduImage::Assign(const TRenduImage& ASource) {
  FormatDocument = ASource.FormatDocument;
  FTailleDocumentPersonnalise = ASource.FTailleDocumentPersonnalise;
  UniteDocumentPersonnalise = ASource.UniteDocumentPersonnalise;
}

bool TRenduImage::operator==(const TRenduImage& AAutre) const {
  return FormatDocument == AAutre.FormatDocument && UniteDocumentPersonnalise == AAutre.UniteDocumentPersonnalise &&
         FTailleDocumentPersonnalise.cx == AAutre.FTailleDocumentPersonnalise.cx &&
         FTailleDocumentPersonnalise.cy == AAutre.FTailleDocumentPersonnalise.cy;
}

void TOptionsCible::LireProps(const TProprietes& AProprietes) {
  Lire(AProprietes, "UnDocumentParRessource", UnDocumentParRessource);
}

void TOptionsCible::EcrireProps(TProprietes& AProprietes) const {
  AProprietes.Affecter("UnDocumentParRessource", UnDocumentParRessource);
}

void TOptionsCible::Assign(const TOptionsCible& ASource) {
  MargesNonImprimable.Assign(ASource.MargesNonImprimable);
  UnDocumentParRessource = ASource.UnDocumentParRessource;
  DeclencherAlerteCible = ASource.DeclencherAlerteCible;
  LimiteAlerteCible = ASource.LimiteAlerteCible;
}

void TOptionsCibleImprimante::LireProps(const TProprietes& AProprietes) {
  TOptionsCible::LireProps(AProprietes);
  Lire(AProprietes, "CopiesTriees", CopiesTriees);
  FormatPapier = static_cast<int16_t>(
      std::clamp<int32_t>(AProprietes.Get("FormatPapier", int32_t{FormatPapier}), INT16_MIN, INT16_MAX));
  Lire(AProprietes, "NoirEtBlanc", NoirEtBlanc);
  Lire(AProprietes, "LisibiliteNoirEtBlanc", LisibiliteNoirEtBlanc);
}

void TOptionsCibleImprimante::EcrireProps(TProprietes& AProprietes) const {
  TOptionsCible::EcrireProps(AProprietes);
  AProprietes.Affecter("CopiesTriees", CopiesTriees);
  AProprietes.Affecter("FormatPapier", int32_t{FormatPapier});
  AProprietes.Affecter("NoirEtBlanc", NoirEtBlanc);
  AProprietes.Affecter("LisibiliteNoirEtBlanc", LisibiliteNoirEtBlanc);
}

void TOptionsCibleImprimante::Assign(const TOptionsCible& ASource) {
  TOptionsCible::Assign(ASource);
  const auto* source = dynamic_cast<const TOptionsCibleImprimante*>(&ASource);
  if (source == nullptr) return;
  FormatPapierDisponible.insert(FormatPapierDisponible.end(), source->FormatPapierDisponible.begin(),
                                source->FormatPapierDisponible.end());
  NbCopies = source->NbCopies;
  FormatPapier = source->FormatPapier;
  CopiesTriees = source->CopiesTriees;
  Qualite = source->Qualite;
  NoirEtBlanc = source->NoirEtBlanc;
}

void TOptionsCibleImprimante::CalculerMargesNonImprimable() {
  std::optional<TInfosImprimante> imprimante;
  if (ImprimanteOptions != nullptr) imprimante = ImprimanteOptions->Imprimante();
  long double gauche = 0, haut = 0;
  if (imprimante) {
    const auto c = CreerConvertisseurImprimante();
    gauche = std::ceil(c->PixelsEnMillimetresX(imprimante->DecalageX)) / 100;
    haut = std::ceil(c->PixelsEnMillimetresY(imprimante->DecalageY)) / 100;
  }
  MargesNonImprimable.SetUnite(TypeUniteImp::impCentimetre);
  MargesNonImprimable.SetGauche(gauche);
  MargesNonImprimable.SetHaut(haut);
  MargesNonImprimable.SetDroite(gauche);
  MargesNonImprimable.SetBas(haut);
}

std::string TOptionsCibleImprimante::GetTexteFormatPapier() const {
  for (const auto& [nom, code] : FormatPapierDisponible)
    if (code == FormatPapier) return nom;
  return {};
}

void TOptionsCibleImage::LireProps(const TProprietes& AProprietes) {
  TOptionsCible::LireProps(AProprietes);
  const TProprietes* ancien = SousArbre(AProprietes, "ImageHTML");
  const TProprietes& source = ancien != nullptr ? *ancien : AProprietes;
  LireEnum(source, "FormatDocument", RenduImage.FormatDocument,
           static_cast<int32_t>(TypeFormatDocument::impPersonnalise));
  RenduImage.SetTailleDocumentPersonnaliseX(
      source.Get("TailleDocumentPersonnaliseX", RenduImage.TailleDocumentPersonnalise().cx));
  RenduImage.SetTailleDocumentPersonnaliseY(
      source.Get("TailleDocumentPersonnaliseY", RenduImage.TailleDocumentPersonnalise().cy));
  LireEnum(source, "UniteDocumentPersonnalise", RenduImage.UniteDocumentPersonnalise,
           static_cast<int32_t>(TypeUniteImageImp::imgPixel));
}

void TOptionsCibleImage::EcrireProps(TProprietes& AProprietes) const {
  TOptionsCible::EcrireProps(AProprietes);
  AProprietes.Affecter("FormatDocument", static_cast<int32_t>(RenduImage.FormatDocument));
  AProprietes.Affecter("TailleDocumentPersonnaliseX", RenduImage.TailleDocumentPersonnalise().cx);
  AProprietes.Affecter("TailleDocumentPersonnaliseY", RenduImage.TailleDocumentPersonnalise().cy);
  AProprietes.Affecter("UniteDocumentPersonnalise", static_cast<int32_t>(RenduImage.UniteDocumentPersonnalise));
}

void TOptionsCibleImage::SetTailles(int32_t ATailleX, int32_t ATailleY) {
  RenduImage.SetTailleDocumentPersonnaliseX(ATailleX);
  RenduImage.SetTailleDocumentPersonnaliseY(ATailleY);
}

int32_t TOptionsCibleImage::ConvertirTaille(int32_t AValeur, TypeUniteConversion AConversion, TypeAxeImp AAxe) {
  const auto c = CreerConvertisseurImprimante();
  const bool x = AAxe == TypeAxeImp::impAbscisse;
  if (AConversion == TypeUniteConversion::MillimetreEnPixel)
    return x ? c->MillimetresEnPixelsEcranX(AValeur) : c->MillimetresEnPixelsEcranY(AValeur);
  return ArrondiImpression(x ? c->PixelsEcranXEnMillimetres(AValeur) : c->PixelsEcranYEnMillimetres(AValeur));
}

void TOptionsCibleAvecProtectionPDF::LireProps(const TProprietes& AProprietes) {
  TOptionsCibleImage::LireProps(AProprietes);
  Lire(AProprietes, "PDFModifiable", PDFModifiable);
  Lire(AProprietes, "PDFImprimable", PDFImprimable);
  Lire(AProprietes, "PDFProtegeParMdp", PDFProtegeParMdp);
  if (AProprietes.ProprieteExiste("PDFMdP"))
    PDFMotDePasse = OuvrirTexteScelle(AProprietes.Get("PDFMdP", std::string()));
}

void TOptionsCibleAvecProtectionPDF::EcrireProps(TProprietes& AProprietes) const {
  TOptionsCibleImage::EcrireProps(AProprietes);
  AProprietes.Affecter("PDFModifiable", PDFModifiable);
  AProprietes.Affecter("PDFImprimable", PDFImprimable);
  AProprietes.Affecter("PDFProtegeParMdp", PDFProtegeParMdp);
  AProprietes.Affecter("PDFMdP", ScellerTexte(PDFMotDePasse));
}

void TOptionsCiblePDF::LireProps(const TProprietes& AProprietes) {
  TOptionsCibleAvecProtectionPDF::LireProps(AProprietes);
  Lire(AProprietes, "OuvertureDossier", OuvertureDossier);
}

void TOptionsCiblePDF::EcrireProps(TProprietes& AProprietes) const {
  TOptionsCibleAvecProtectionPDF::EcrireProps(AProprietes);
  AProprietes.Affecter("OuvertureDossier", OuvertureDossier);
}

void TOptionsCiblePDF::Assign(const TOptionsCible& ASource) {
  TOptionsCibleAvecProtectionPDF::Assign(ASource);
  const auto* source = dynamic_cast<const TOptionsCiblePDF*>(&ASource);
  if (source == nullptr) return;
  RenduImage.Assign(source->RenduImage);
  Repertoire = source->Repertoire;
  OuvertureDossier = source->OuvertureDossier;
  ConfirmationRepertoire = source->ConfirmationRepertoire;
}

void TOptionsCibleICAL::LireProps(const TProprietes& AProprietes) {
  TOptionsCibleImage::LireProps(AProprietes);
  Lire(AProprietes, "AjoutDateNomFichier", AjoutDateNomFichier);
  Lire(AProprietes, "GestionFuseauHoraire", GestionFuseauHoraire);
  Lire(AProprietes, "OuvertureDossier", OuvertureDossier);
  Lire(AProprietes, "IgnorerCalendrierVide", IgnorerCalendrierVide);
  Lire(AProprietes, "NomFichierAvecUID", NomFichierAvecUID);
  Lire(AProprietes, "NomFichierAvecCleUnique", NomFichierAvecCleUnique);
  Lire(AProprietes, "Repertoire", Repertoire);
}

void TOptionsCibleICAL::EcrireProps(TProprietes& AProprietes) const {
  TOptionsCibleImage::EcrireProps(AProprietes);
  AProprietes.Affecter("AjoutDateNomFichier", AjoutDateNomFichier);
  AProprietes.Affecter("GestionFuseauHoraire", GestionFuseauHoraire);
  AProprietes.Affecter("OuvertureDossier", OuvertureDossier);
  AProprietes.Affecter("IgnorerCalendrierVide", IgnorerCalendrierVide);
  AProprietes.Affecter("NomFichierAvecUID", NomFichierAvecUID);
  AProprietes.Affecter("NomFichierAvecCleUnique", NomFichierAvecCleUnique);
  AProprietes.Affecter("Repertoire", Repertoire);
}

TOptionsRapport::TOptionsRapport() {
  for (int32_t i = 0; i < 4; ++i) MargesPage.SetValeur(i, 1.0L);
  TaillesEnteteEtPied.SetHaut(0.5L);
  TaillesEnteteEtPied.SetBas(0.5L);
  MargePiedPage.SetVertical(0.3L);
  GouttieresMassicotage.SetHorizontal(1.0L);
  GouttieresMassicotage.SetVertical(1.0L);
}

void TOptionsRapport::LireProps(const TProprietes& AProprietes) {
  LireEnum(AProprietes, "Orientation", Orientation, static_cast<int32_t>(TPrinterOrientation::poLandscape));
  Lire(AProprietes, "Page.Entete.NomBase", AvecBase);
  Lire(AProprietes, "Page.Entete.Logo", AvecLogo);
  Lire(AProprietes, "Page.Entete.LogoIdent", LogoIdent);
  Lire(AProprietes, "Page.Entete.NomEtablissement", AvecEtab);
  Lire(AProprietes, "Page.Entete.NumPage", AvecPage);
  Lire(AProprietes, "Page.Entete.Date", AvecDate);
  MargesPage.SetHaut(AProprietes.Get("Page.Marges.Haut", MargesPage.Haut()));
  MargesPage.SetBas(AProprietes.Get("Page.Marges.Bas", MargesPage.Bas()));
  MargesPage.SetGauche(AProprietes.Get("Page.Marges.Gauche", MargesPage.Gauche()));
  MargesPage.SetDroite(AProprietes.Get("Page.Marges.Droite", MargesPage.Droite()));
  if (AProprietes.ProprieteExiste("Page.Pied")) Pied = Lignes(AProprietes.Get("Page.Pied", std::string()));
  Lire(AProprietes, "Page.AvecPied", AvecPied);
  if (const TProprietes* police = SousArbre(AProprietes, "PolicePied")) PolicePied.LireProps(*police);
}

void TOptionsRapport::EcrireProps(TProprietes& AProprietes) const {
  AProprietes.Affecter("Orientation", static_cast<int32_t>(Orientation));
  AjouterSousArbre(AProprietes, "Page", std::make_unique<TProprietes>());
  AProprietes.Affecter("Page.AvecPied", AvecPied);
  AProprietes.Affecter("Page.Pied", Texte(Pied));
  AjouterSousArbre(AProprietes, "Page.Entete", std::make_unique<TProprietes>());
  AProprietes.Affecter("Page.Entete.NomBase", AvecBase);
  AProprietes.Affecter("Page.Entete.Logo", AvecLogo);
  AProprietes.Affecter("Page.Entete.LogoIdent", LogoIdent);
  AProprietes.Affecter("Page.Entete.NomEtablissement", AvecEtab);
  AProprietes.Affecter("Page.Entete.NumPage", AvecPage);
  AProprietes.Affecter("Page.Entete.Date", AvecDate);
  AjouterSousArbre(AProprietes, "Page.Marges", std::make_unique<TProprietes>());
  AProprietes.Affecter("Page.Marges.Haut", MargesPage.Haut());
  AProprietes.Affecter("Page.Marges.Bas", MargesPage.Bas());
  AProprietes.Affecter("Page.Marges.Gauche", MargesPage.Gauche());
  AProprietes.Affecter("Page.Marges.Droite", MargesPage.Droite());
  auto police = std::make_unique<TProprietes>();
  PolicePied.EcrireProps(*police);
  AjouterSousArbre(AProprietes, "PolicePied", std::move(police));
}

bool TOptionsRapport::EnTetePagePresente() const {
  return AvecDate || AvecPage || AvecLogo || (AvecBase && !Rogner(NomBase).empty()) ||
         (AvecEtab && !Rogner(EnteteGauche).empty());
}

TOptionsImprimable::TOptionsImprimable() : Titre(LireChaine(ImpressionOptions_RS_TitreNonPrecise)) {
  RenduTitre.Alignement = taCenter;
  RenduTitre.StylePolice = static_cast<TStylesFonte>(1u << static_cast<int>(TStyleFonte::fsBold));
  RenduTitre.Police.TailleSouhaitee = 12;
  RenduTitre.Police.TailleMin = 5;
  RenduTitre.MargeTitre.SetVertical(0.1L);
  RenduTitre.MargeSousTitre.SetVertical(0.1L);
  GouttieresBlocs.SetHorizontal(1.0L);
  GouttieresBlocs.SetVertical(1.0L);
  MargesTexte.SetHaut(0.05L);
  MargesTexte.SetBas(0.05L);
  MargesTexte.SetGauche(0.04L);
  MargesTexte.SetDroite(0.04L);
  Police.TailleMin = 3;
  PoliceCommentaire.TailleMin = 3;
  MargeCommentaire.SetVertical(0.05L);
}

void TOptionsImprimable::LireProps(const TProprietes& AProprietes) {
  LireEnum(AProprietes, "GestionRenvois", GestionRenvois,
           static_cast<int32_t>(TypeGestionRenvoisImp::impRenvoisCumulesALaFin));
  if (const TProprietes* p = SousArbre(AProprietes, "Police")) Police.LireProps(*p);
  Lire(AProprietes, "EstRenvoisParBloc", EstRenvoisParBloc);
  if (const TProprietes* p = SousArbre(AProprietes, "RenduTitre.Police")) RenduTitre.Police.LireProps(*p);
  if (const TProprietes* p = SousArbre(AProprietes, "PoliceCommentaire")) PoliceCommentaire.LireProps(*p);
}

void TOptionsImprimable::EcrireProps(TProprietes& AProprietes) const {
  AProprietes.Affecter("GestionRenvois", static_cast<int32_t>(GestionRenvois));
  auto police = std::make_unique<TProprietes>();
  Police.EcrireProps(*police);
  AjouterSousArbre(AProprietes, "Police", std::move(police));
  AProprietes.Affecter("EstRenvoisParBloc", EstRenvoisParBloc);
  AjouterSousArbre(AProprietes, "RenduTitre", std::make_unique<TProprietes>());
  auto titre = std::make_unique<TProprietes>();
  RenduTitre.Police.EcrireProps(*titre);
  AjouterSousArbre(AProprietes, "RenduTitre.Police", std::move(titre));
  auto commentaire = std::make_unique<TProprietes>();
  PoliceCommentaire.EcrireProps(*commentaire);
  AjouterSousArbre(AProprietes, "PoliceCommentaire", std::move(commentaire));
}

int32_t TOptionsImprimable::HauteurLigneStd(int32_t ADeltaTaillePolice) const {
  return Police.TailleSouhaiteeEnPixels(ADeltaTaillePolice) + MargesTexte.HautEnPixels() + MargesTexte.BasEnPixels();
}

int32_t TOptionsImprimable::HauteurLigneCommentaireStd(int32_t ADeltaTaillePolice) const {
  return PoliceCommentaire.TailleSouhaiteeEnPixels(ADeltaTaillePolice) + MargesTexte.HautEnPixels() +
         MargesTexte.BasEnPixels();
}

int32_t TOptionsImprimable::MiniMargeTexteEnPixels() const {
  int32_t m = MargesTexte.ValeurEnPixels(0);
  for (int32_t i = 1; i < 4; ++i) m = std::min(m, MargesTexte.ValeurEnPixels(i));
  return 3 * m > 3 ? (3 * m) / 4 : 1;
}

}  // namespace korvo
