# The help sheets' text form and title decoder are Qt-free code in the Qt library: the target links it (Qt's own code
# is never entered here, no QApplication is made).
korvo_fuzz(fiche_aide korvo_dialogues korvo_fondation)
