# The colour readers and the pixel core are Qt-free code, but they live in the Qt library: the target links it (Qt's
# own code is not instrumented and is never entered here, no QApplication is made).
korvo_fuzz(conversions_couleurs korvo_dialogues korvo_fondation)
