#pragma once

/// Makes the shell's managers and text components available to templates.
void registerShellComponents();
