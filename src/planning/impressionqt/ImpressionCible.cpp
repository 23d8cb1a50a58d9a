#include "planning/impressionqt/ImpressionCible.h"

#include <QtPrintSupport/QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Librairies/DialoguesKorvo/KvDialogueSystemeFichiers.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"
#include "Librairies/LibrairiesKorvo/Traces/ConversionsTrace.h"
#include "planning/impressionqt/ConvertisseurUnitesQt.h"

namespace korvo {

namespace {

struct TCorrespondancePapier {
  int16_t Code;
  QPageSize::PageSizeId Taille;
};
// The stored paper codes and the page sizes.
constexpr TCorrespondancePapier kPapiers[] = {
    {1, QPageSize::Letter},      {3, QPageSize::Tabloid},     {5, QPageSize::Legal},       {7, QPageSize::Executive},
    {8, QPageSize::A3},          {9, QPageSize::A4},          {11, QPageSize::A5},         {12, QPageSize::B4},
    {13, QPageSize::B5},         {20, QPageSize::Envelope10}, {27, QPageSize::EnvelopeDL}, {28, QPageSize::EnvelopeC5},
    {29, QPageSize::EnvelopeC3}, {30, QPageSize::EnvelopeC4}, {31, QPageSize::EnvelopeC6}, {70, QPageSize::A6},
};
constexpr int16_t kCodeA4 = 9;
constexpr int16_t kCodeHorsTable = 256;

QPageLayout::Orientation OrientationQt(TPrinterOrientation AOrientation) {
  return AOrientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

TPrinterOrientation OrientationImp(QPageLayout::Orientation AOrientation) {
  return AOrientation == QPageLayout::Landscape ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait;
}

// The document's pages in the range, by increasing number.
std::vector<TPage> PagesDansIntervalle(const TDocument& ADocument, int32_t APremiere, int32_t ADerniere) {
  std::vector<TPage> pages;
  for (const TPage& page : ADocument.Pages())
    if (page.FNumeroPage >= APremiere && page.FNumeroPage <= ADerniere) pages.push_back(page);
  return pages;
}

// Released at the end of a launch, also on an exception.
struct TLiberationPages {
  TRapport& Rapport;
  ~TLiberationPages() { Rapport.LibererPages(); }
};

void GenererSiAucunePage(TRapport& ARapport) {
  if (ARapport.NumeroDernierePage() == 0) {
    ARapport.TitreInfoProgression(LireChaine(ImpressionCible_RS_GenerationEnCours));
    ARapport.GenererPages();
  }
  ARapport.ValiderGenerationPage();
}

}  // namespace

void InstallerListeurImprimantesQt() {
  SetListeurImprimantes([] {
    std::vector<std::string> noms;
    for (const QString& nom : QPrinterInfo::availablePrinterNames()) noms.push_back(nom.toStdString());
    return noms;
  });
}

int16_t CodePapier(QPageSize::PageSizeId ATaille) {
  for (const TCorrespondancePapier& p : kPapiers)
    if (p.Taille == ATaille) return p.Code;
  if (ATaille == QPageSize::Custom) return 0;
  return static_cast<int16_t>(kCodeHorsTable + static_cast<int>(ATaille));
}

std::optional<QPageSize::PageSizeId> TaillePapierDeCode(int16_t ACode) {
  for (const TCorrespondancePapier& p : kPapiers)
    if (p.Code == ACode) return p.Taille;
  if (ACode > kCodeHorsTable && ACode <= kCodeHorsTable + static_cast<int>(QPageSize::LastPageSize))
    return static_cast<QPageSize::PageSizeId>(ACode - kCodeHorsTable);
  return std::nullopt;
}

// ---- TCibleRapportImprimante ----

TCibleRapportImprimante::TCibleRapportImprimante(TRapport& ARapport, QPrinter* AImprimante)
    : TCibleRapport(ARapport), FImprimante(AImprimante) {
  if (FImprimante == nullptr) {
    FImprimantePropre = std::make_unique<QPrinter>(QPrinter::HighResolution);
    FImprimante = FImprimantePropre.get();
  }
  OptionsImprimante().CalculerMargesNonImprimable();
}

TCibleRapportImprimante::~TCibleRapportImprimante() = default;

TOptionsCibleImprimante& TCibleRapportImprimante::OptionsImprimante() {
  auto* options = dynamic_cast<TOptionsCibleImprimante*>(&Options());
  if (options == nullptr) throw EExceptionImpression("Options de cible imprimante attendues");
  return *options;
}

std::unique_ptr<TOptionsCible> TCibleRapportImprimante::CreerOptions() {
  return std::make_unique<TOptionsCibleImprimante>();
}

QSize TCibleRapportImprimante::GetTaillePage() { return FImprimante->pageRect(QPrinter::DevicePixel).size().toSize(); }

QSize TCibleRapportImprimante::GetTaillePhysique() {
  Rapport().SetTaillePage(GetTaillePage());
  return FImprimante->paperRect(QPrinter::DevicePixel).size().toSize();
}

std::unique_ptr<TConvertisseurUnitesImp> TCibleRapportImprimante::CreerConvertisseur() {
  return CreerConvertisseurUnites(FImprimante);
}

void TCibleRapportImprimante::CreerMetafileEtCanvas(std::unique_ptr<TMetafileImp>& AMetafile,
                                                    std::unique_ptr<TCanvasImp>& ACanvas) {
  auto page = std::make_unique<TMetafileImp>();
  page->Taille = GetTaillePage();
  auto canvas = std::make_unique<TCanvasMetafile>(*page);
  canvas->PixelsPerInchPolice = FImprimante->resolution();
  ACanvas = std::move(canvas);
  AMetafile = std::move(page);
}

std::vector<QPageSize> TCibleRapportImprimante::FormatsImprimante() const {
  if (FImprimante->outputFormat() != QPrinter::NativeFormat) return {};
  const QList<QPageSize> tailles = QPrinterInfo(*FImprimante).supportedPageSizes();
  return std::vector<QPageSize>(tailles.begin(), tailles.end());
}

void TCibleRapportImprimante::ListerFormatsPapier(std::vector<std::pair<std::string, int16_t>>& AListe) {
  const std::vector<QPageSize> formats = FormatsImprimante();
  if (formats.empty()) return;
  AListe.clear();
  for (const QPageSize& f : formats) AListe.emplace_back(f.name().toStdString(), CodePapier(f.id()));
  std::stable_sort(AListe.begin(), AListe.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

void TCibleRapportImprimante::ControlerConfigurationCible(bool& ACibleModifiee) {
  TOptionsCibleImprimante& options = OptionsImprimante();
  const auto& liste = options.FormatPapierDisponible;
  if (liste.empty()) return;
  const auto cherche = [&liste](int16_t ACode) {
    return std::find_if(liste.begin(), liste.end(), [ACode](const auto& f) { return f.second == ACode; });
  };
  if (cherche(options.FormatPapier) != liste.end()) return;
  const int16_t avant = options.FormatPapier;
  options.FormatPapier = cherche(kCodeA4) != liste.end() ? kCodeA4 : liste.front().second;
  if (options.FormatPapier != avant) ACibleModifiee = true;
}

void TCibleRapportImprimante::LireConfigurationCible(bool& ACibleModifiee) {
  TOptionsCibleImprimante& options = OptionsImprimante();
  const QPageLayout mise = FImprimante->pageLayout();
  const QSizeF mm = mise.pageSize().size(QPageSize::Millimeter);
  Rapport().SetTaillePapier(
      QSize(static_cast<int>(std::lround(mm.width() * 10)), static_cast<int>(std::lround(mm.height() * 10))));
  options.NbCopies = FImprimante->copyCount();
  options.Qualite = static_cast<int16_t>(FImprimante->resolution());
  options.CopiesTriees = FImprimante->collateCopies();
  options.NoirEtBlanc = FImprimante->colorMode() == QPrinter::GrayScale;
  const int16_t code = CodePapier(mise.pageSize().id());
  ACibleModifiee = code != options.FormatPapier;
  options.FormatPapier = code;
  ListerFormatsPapier(options.FormatPapierDisponible);
  ControlerConfigurationCible(ACibleModifiee);
}

void TCibleRapportImprimante::ConfigurerCible() {
  TOptionsCibleImprimante& options = OptionsImprimante();
  FSauvegarde = TSauvegardeImprimante{
      FImprimante->printerName(), FImprimante->outputFileName(), FImprimante->copyCount(), FImprimante->collateCopies(),
      FImprimante->colorMode(),   FImprimante->pageLayout(),     FImprimante->resolution()};
  if (options.NbCopies > 0) FImprimante->setCopyCount(options.NbCopies);
  if (options.Qualite > 0) FImprimante->setResolution(options.Qualite);
  FImprimante->setCollateCopies(options.CopiesTriees);
  FImprimante->setColorMode(options.NoirEtBlanc ? QPrinter::GrayScale : QPrinter::Color);
  if (options.FormatPapier != 0)
    if (const auto taille = TaillePapierDeCode(options.FormatPapier)) FImprimante->setPageSize(QPageSize(*taille));
  FImprimante->setPageOrientation(OrientationQt(Rapport().Options().Orientation));
  OrienterCible(Rapport().Options().Orientation);
}

void TCibleRapportImprimante::RestaurerConfigurationCible() {
  if (FSauvegarde && FSauvegarde->NomImprimante == FImprimante->printerName() &&
      FSauvegarde->FichierSortie == FImprimante->outputFileName()) {
    FImprimante->setCopyCount(FSauvegarde->CopyCount);
    FImprimante->setCollateCopies(FSauvegarde->Collate);
    FImprimante->setColorMode(FSauvegarde->Couleur);
    FImprimante->setResolution(FSauvegarde->Resolution);
    FImprimante->setPageLayout(FSauvegarde->Mise);
  }
  FSauvegarde.reset();
}

void TCibleRapportImprimante::SetCollate(bool ACollate) { FImprimante->setCollateCopies(ACollate); }

void TCibleRapportImprimante::OrienterCible(TPrinterOrientation AOrientation) {
  if (OrientationImp(FImprimante->pageLayout().orientation()) != AOrientation)
    FImprimante->setPageOrientation(OrientationQt(AOrientation));
  const QSizeF mm = FImprimante->paperRect(QPrinter::Millimeter).size();
  Rapport().SetTaillePapier(
      QSize(static_cast<int>(std::floor(mm.width() * 10)), static_cast<int>(std::floor(mm.height() * 10))));
  OptionsImprimante().CalculerMargesNonImprimable();
}

bool TCibleRapportImprimante::AnnulationParUtilisateur(int32_t ANombrePages) {
  const TOptionsCible& options = Options();
  if (!options.DeclencherAlerteCible || options.LimiteAlerteCible <= 0 || ANombrePages <= options.LimiteAlerteCible)
    return false;
  const std::string texte = Format(ImpressionCible_RS_ConfirmationImpression, {ANombrePages});
  return AfficherMessageSimple(true, texte, LireChaine(ImpressionCible_RS_Attention), GenreMessageConfirmation,
                               BoutonOui | BoutonNon) == mrNo;
}

void TCibleRapportImprimante::AppliquerRotation(QPainter& APeintre, float AAngle) {
  const double a = static_cast<double>(AAngle) * M_PI / 180.0;
  const double c = std::round(std::cos(a) * 1e9) / 1e9;
  const double s = std::round(std::sin(a) * 1e9) / 1e9;
  // Turned by −90 degrees, the page's left edge comes at the sheet's bottom: moved by the whole page height.
  const double dy = s < 0 ? GetTaillePage().height() * -s : 0.0;
  APeintre.setTransform(QTransform(c, s, -s, c, 0, dy));
}

bool TCibleRapportImprimante::ImprimerDocument(const TDocument& ADocument, int32_t APremierePage,
                                               int32_t ADernierePage) {
  const std::vector<TPage> pages = PagesDansIntervalle(ADocument, APremierePage, ADernierePage);
  if (pages.empty()) return false;
  // The job's orientation: the pages of the other one are turned.
  FImprimante->setPageOrientation(OrientationQt(Rapport().Options().Orientation));
  QPainter peintre;
  if (!peintre.begin(FImprimante)) throw EExceptionImpression("Impression impossible à commencer");
  try {
    const TPrinterOrientation orientationImprimante = OrientationImp(FImprimante->pageLayout().orientation());
    bool premiere = true;
    for (const TPage& page : pages) {
      TMetafileImp* metafile = Rapport().GetPageApercu(page.FNumeroPage);
      if (metafile == nullptr) continue;
      if (!premiere) FImprimante->newPage();
      premiere = false;
      const bool tournee = page.FOrientation != orientationImprimante;
      if (tournee) AppliquerRotation(peintre, -90);
      Rapport().TitreInfoProgression(LireChaine(ImpressionCible_RS_Impression) + " " +
                                     LireChaine(ImpressionCible_RS_EnCours));
      JouerEnregistrement(peintre, metafile->Enregistrement);
      if (tournee) AppliquerRotation(peintre, 0);
      Rapport().Progresser(1);
    }
  } catch (...) {
    FImprimante->abort();
    peintre.end();
    throw;
  }
  peintre.end();
  return true;
}

bool TCibleRapportImprimante::Lancer() {
  if (FImprimante->printerState() == QPrinter::Active) FImprimante->abort();
  TLiberationPages liberation{Rapport()};
  GenererSiAucunePage(Rapport());
  TListeDocuments& documents = ListeDocuments();
  const bool parRessource = Options().UnDocumentParRessource;
  const int32_t premiere = parRessource ? 1 : documents.NumeroPremierePage();
  const int32_t derniere = parRessource ? documents.NombrePagesTotal() : documents.NumeroDernierePage();
  if (premiere <= 0 || derniere <= 0 || derniere < premiere) return false;
  if (AnnulationParUtilisateur(derniere - premiere + 1)) throw EExceptionImpressionInterruption();
  Rapport().InitProgression(static_cast<uint32_t>(derniere - premiere + 1));
  const std::string job = Rapport().Options().NomDuJob;
  if (!parRessource) {
    FImprimante->setDocName(QString::fromStdString(job));
    return ImprimerDocument(documents.DocumentUnique(), premiere, derniere);
  }
  bool resultat = false;
  const bool jobVide = Rogner(job).empty();
  for (int32_t i = 0; i < documents.Count(); ++i) {
    const TDocument& document = *documents.Items(i);
    const std::string nom = jobVide ? document.NomEnAscii() : job + "_" + document.NomEnAscii();
    FImprimante->setDocName(QString::fromStdString(nom));
    if (ImprimerDocument(document, premiere, derniere)) resultat = true;
  }
  return resultat;
}

// ---- TCibleRapportEcran ----

TCibleRapportEcran::TCibleRapportEcran(TRapport& ARapport) : TCibleRapport(ARapport) {
  try {
    FPrinterDisponible = !ListerImprimantes().empty();
  } catch (...) {
    FPrinterDisponible = false;
  }
}

TOptionsCibleImage& TCibleRapportEcran::OptionsImage() {
  auto* options = dynamic_cast<TOptionsCibleImage*>(&Options());
  if (options == nullptr) throw EExceptionImpression("Options de cible image attendues");
  return *options;
}

std::unique_ptr<TOptionsCible> TCibleRapportEcran::CreerOptions() { return std::make_unique<TOptionsCibleImage>(); }

TTailleResolution TCibleRapportEcran::ResolutionCible() const { return PixelsPerInchScreen(); }

QSize TCibleRapportEcran::GetTaillePage() {
  const TRenduImage& rendu = OptionsImage().RenduImage;
  TTailleResolution taille = rendu.TailleDocumentPixel();
  if (Rapport().Options().Orientation == TPrinterOrientation::poLandscape &&
      rendu.FormatDocument != TypeFormatDocument::impPersonnalise)
    std::swap(taille.cx, taille.cy);
  const TTailleResolution cible = ResolutionCible();
  const TTailleResolution ecran = PixelsPerInchScreen();
  return QSize(static_cast<int>(static_cast<int64_t>(taille.cx) * cible.cx / ecran.cx),
               static_cast<int>(static_cast<int64_t>(taille.cy) * cible.cy / ecran.cy));
}

QSize TCibleRapportEcran::GetTaillePhysique() {
  const QSize taille = GetTaillePage();
  Rapport().SetTaillePage(taille);
  return taille;
}

std::unique_ptr<TConvertisseurUnitesImp> TCibleRapportEcran::CreerConvertisseur() {
  return std::make_unique<TConvertisseurUnitesImp>(ResolutionCible(), PixelsPerInchScreen());
}

void TCibleRapportEcran::CreerMetafileEtCanvas(std::unique_ptr<TMetafileImp>& AMetafile,
                                               std::unique_ptr<TCanvasImp>& ACanvas) {
  auto page = std::make_unique<TMetafileImp>();
  page->Taille = GetTaillePage();
  auto canvas = std::make_unique<TCanvasMetafile>(*page);
  canvas->PixelsPerInchPolice = ResolutionCible().cy;
  ACanvas = std::move(canvas);
  AMetafile = std::move(page);
}

void TCibleRapportEcran::LireConfigurationCible(bool& ACibleModifiee) {
  ACibleModifiee = false;
  ConfigurerCible();
}

void TCibleRapportEcran::ConfigurerCible() {
  const TTailleResolution mm = OptionsImage().RenduImage.TailleDocumentMM();
  Rapport().SetTaillePapier(QSize(mm.cx, mm.cy));
}

void TCibleRapportEcran::OrienterCible(TPrinterOrientation) { ConfigurerCible(); }

bool TCibleRapportEcran::Lancer() { return false; }

// ---- TCibleRapportPDF ----

TCibleRapportPDF::TCibleRapportPDF(TRapport& ARapport) : TCibleRapportEcran(ARapport) {}

TCibleRapportPDF::~TCibleRapportPDF() = default;

TOptionsCiblePDF& TCibleRapportPDF::OptionsPDF() {
  auto* options = dynamic_cast<TOptionsCiblePDF*>(&Options());
  if (options == nullptr) throw EExceptionImpression("Options de cible PDF attendues");
  return *options;
}

TTailleResolution TCibleRapportPDF::ResolutionCible() const { return {kPixelsPerInchSimule, kPixelsPerInchSimule}; }

std::unique_ptr<TOptionsCible> TCibleRapportPDF::CreerOptions() { return std::make_unique<TOptionsCiblePDF>(); }

std::string TCibleRapportPDF::RepertoireParDefaut() {
  return TKvDialogueFichiers::RepertoireFichierLocalParDefaut("PDF");
}

void TCibleRapportPDF::InitPDF(bool ASortieFichier) {
  FPDFPrinter = std::make_unique<TPDFKorvo>();
  FPDFPrinter->SetSortieFichier(ASortieFichier);
  const TOptionsCiblePDF& options = OptionsPDF();
  FPDFPrinter->ImpressionAutorisee = options.PDFImprimable && options.AutorisePDFImprimable;
  // A password asked for is always applied, even on a document that may be changed.
  FPDFPrinter->SansProtection = options.PDFModifiable && options.AutorisePDFImprimable && !options.PDFProtegeParMdp;
  if (!FPDFPrinter->SansProtection)
    FPDFPrinter->SetUserPassword(options.PDFProtegeParMdp ? options.PDFMotDePasse : std::string());
}

void TCibleRapportPDF::LibererPDF() { FPDFPrinter.reset(); }

bool TCibleRapportPDF::GenererUnDocumentPDF(const TDocument& ADocument, TStream* AFluxSortie) {
  if (ADocument.Pages().Count() == 0 || FPDFPrinter == nullptr) return false;
  TPDFKorvo& pdf = *FPDFPrinter;
  if (AFluxSortie != nullptr) {
    pdf.SetSortieFichier(false);
    pdf.SetFluxSortie(AFluxSortie);
  } else {
    pdf.SetSortieFichier(true);
    pdf.Filename = FichierPDF + ".pdf";
  }
  try {
    pdf.DebuterDocument();
    const TTailleResolution resolution = ResolutionCible();
    for (const TPage& page : ADocument.Pages()) {
      TMetafileImp* metafile = Rapport().GetPageApercu(page.FNumeroPage);
      if (metafile == nullptr) continue;
      const QSizeF mm(metafile->Taille.width() * 25.4 / resolution.cx,
                      metafile->Taille.height() * 25.4 / resolution.cy);
      pdf.AjouterPage(metafile->Enregistrement, mm, resolution.cx);
      Rapport().Progresser(1);
    }
    pdf.TerminerDocument();
    return true;
  } catch (const EExceptionImpressionInterruption&) {
    throw;
  } catch (const Exception&) {
    const std::string nom =
        std::filesystem::path(pdf.Filename.empty() ? FichierPDF + ".pdf" : pdf.Filename).filename().string();
    AfficherMessageSimple(true, LireChaine(ImpressionCible_RS_VerifiezFichierOuvert),
                          LireChaine(ImpressionCible_RS_CreationDe) + " \"" + nom + "\" " +
                              LireChaine(ImpressionCible_RS_Impossible) + " !",
                          GenreMessageInformation, BoutonFermer);
    return false;
  }
}

bool TCibleRapportPDF::Lancer() {
  TRapport& rapport = Rapport();
  TOptionsCiblePDF& options = OptionsPDF();
  rapport.MasquerProgression();
  std::string repertoire = options.Repertoire.empty() ? RepertoireParDefaut() : options.Repertoire;
  std::string chemin = rapport.Options().NomDuJob;
  if (Rogner(chemin).empty()) chemin = LireChaine(ImpressionDocument_RS_DocumentSansNom);
  if (options.ConfirmationRepertoire) {
    if (!TKvDialogueFichiers::EnregistrerLeFichierSous(repertoire, chemin, !options.UnDocumentParRessource, "pdf",
                                                       "pdf"))
      return false;
  } else {
    std::error_code erreur;
    std::filesystem::create_directories(repertoire, erreur);
    chemin = (std::filesystem::path(repertoire) / ConvertirEnNomFichier(chemin)).string();
  }
  rapport.AfficherProgression();
  options.Repertoire = repertoire;
  struct TFin {
    TCibleRapportPDF& Cible;
    ~TFin() {
      Cible.Rapport().LibererPages();
      Cible.LibererPDF();
    }
  } fin{*this};
  GenererSiAucunePage(rapport);
  InitPDF(true);
  TListeDocuments& documents = ListeDocuments();
  rapport.InitProgression(static_cast<uint32_t>(documents.NombrePagesTotal()));
  rapport.TitreInfoProgression(LireChaine(ImpressionCible_RS_CreationFichiersPDF) + " ...");
  bool tousEcrits = true;
  if (options.UnDocumentParRessource) {
    for (int32_t i = 0; i < documents.Count(); ++i) {
      const TDocument& document = *documents.Items(i);
      if (document.Pages().Count() == 0) continue;
      FichierPDF = chemin + " " + document.NomEnAscii();
      if (!GenererUnDocumentPDF(document, nullptr)) tousEcrits = false;
    }
  } else {
    FichierPDF = chemin;
    tousEcrits = GenererUnDocumentPDF(documents.DocumentUnique(), nullptr);
  }
  if (options.OuvertureDossier) TKvDialogueFichiers::OuvertureExplorateur(repertoire);
  return tousEcrits;
}

// ---- TCibleRapportMail ----

TCibleRapportMail::TCibleRapportMail(TRapport& ARapport, TRef<IEnvoiCourrierImpression> AEnvoi)
    : TCibleRapportPDF(ARapport), FEnvoi(AEnvoi != nullptr ? std::move(AEnvoi) : GetEnvoiCourrierImpression()) {}

bool TCibleRapportMail::Lancer() {
  TRapport& rapport = Rapport();
  struct TFin {
    TCibleRapportMail& Cible;
    ~TFin() {
      Cible.Rapport().LibererPages();
      Cible.LibererPDF();
    }
  } fin{*this};
  GenererSiAucunePage(rapport);
  InitPDF(false);
  TListeDocuments& documents = ListeDocuments();
  rapport.InitProgression(static_cast<uint32_t>(documents.NombrePagesTotal()));
  std::vector<TypePieceJointeImpression> pieces;
  const auto joindre = [&](const TDocument& ADocument, const std::string& ANom) {
    TMemoryStream flux;
    if (!GenererUnDocumentPDF(ADocument, &flux)) return false;
    pieces.push_back({ConvertirEnNomFichier(ANom) + ".pdf",
                      std::string(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.GetSize()))});
    return true;
  };
  std::string job = rapport.Options().NomDuJob;
  if (Rogner(job).empty()) job = LireChaine(ImpressionDocument_RS_DocumentSansNom);
  if (Options().UnDocumentParRessource) {
    for (int32_t i = 0; i < documents.Count(); ++i)
      if (documents.Items(i)->Pages().Count() > 0 && !joindre(*documents.Items(i), documents.Items(i)->NomEnAscii()))
        return false;
  } else if (!joindre(documents.DocumentUnique(), job)) {
    return false;
  }
  if (pieces.empty() || FEnvoi == nullptr) return false;
  FResultat = FEnvoi->EnvoyerCourrier(Destinataires, Objet, CorpsHtml, pieces);
  return FResultat != nullptr && !FResultat->EstErreur() && !FResultat->EstAnnulation();
}

// ---- TListeCibleRapport ----

void TListeCibleRapport::Vider() {
  for (auto& cible : FListe) cible.reset();
}

void TListeCibleRapport::AjouterCible(std::unique_ptr<TCibleRapport> ACible, TypeCibleRapport ATypeCible) {
  const auto i = static_cast<size_t>(ATypeCible);
  if (ATypeCible == TypeCibleRapport::impCibleAucune || i >= kNombreTypes) return;
  FListe[i] = std::move(ACible);
}

TCibleRapport* TListeCibleRapport::GetCibleRapport(TypeCibleRapport ATypeCible) const {
  const auto i = static_cast<size_t>(ATypeCible);
  return i < kNombreTypes ? FListe[i].get() : nullptr;
}

std::string TListeCibleRapport::NomOptionsCible(TypeCibleRapport ATypeCible) {
  switch (ATypeCible) {
    case TypeCibleRapport::impCibleImprimante:
      return "OptionsCibleImprimante";
    case TypeCibleRapport::impCibleMail:
      return "OptionsCibleMailImprimante";
    case TypeCibleRapport::impCiblePDF:
      return "OptionsCiblePDF";
    case TypeCibleRapport::impCibleICAL:
      return "OptionsCibleICAL";
    case TypeCibleRapport::impCiblePublication:
      return "OptionsCiblePublication";
    default:
      return {};
  }
}

void TListeCibleRapport::LireOptions(const TProprietes& AProprietes) {
  for (size_t i = 1; i < kNombreTypes; ++i) {
    if (FListe[i] == nullptr) continue;
    const auto* sous =
        AProprietes.Get(NomOptionsCible(static_cast<TypeCibleRapport>(i)), static_cast<TProprietes*>(nullptr));
    if (sous != nullptr) FListe[i]->LireOptions(*sous);
  }
}

void TListeCibleRapport::EcrireOptions(TProprietes& AProprietes) {
  for (size_t i = 1; i < kNombreTypes; ++i) {
    if (FListe[i] == nullptr) continue;
    auto sous = std::make_unique<TProprietes>();
    FListe[i]->EcrireOptions(*sous);
    AProprietes.Ajouter(NomOptionsCible(static_cast<TypeCibleRapport>(i)), TypeValeurProp(std::move(sous)));
  }
}

}  // namespace korvo
